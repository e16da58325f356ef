/*
 * Tells which kind of rewarded advertisement failed; RewardType is the enum's zero value until
 * Data sets it and returns the same event.
 */
#pragma once

#include "app/ads/RewardAdEnum.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A rewarded advertisement failed to show.
class SSP_RewardAdFailEvent : public EventSubject<SSP_RewardAdFailEvent> {
public:
    RewardAdEnum RewardType{};

    SSP_RewardAdFailEvent() = default;
    SSP_RewardAdFailEvent& Data(RewardAdEnum rewardAdEnum) {
        RewardType = rewardAdEnum;
        return *this;
    }
};

}  // namespace Kettlemoor
