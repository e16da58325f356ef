/*
 * Tells which kind of rewarded advertisement earned its reward; as in the failure event,
 * RewardType is the enum's zero value until Data sets it.
 */
#pragma once

#include "app/ads/RewardAdEnum.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A rewarded advertisement earned its reward.
class SSP_RewardAdSuccessEvent : public EventSubject<SSP_RewardAdSuccessEvent> {
public:
    RewardAdEnum RewardType{};

    SSP_RewardAdSuccessEvent() = default;
    SSP_RewardAdSuccessEvent& Data(RewardAdEnum rewardAdEnum) {
        RewardType = rewardAdEnum;
        return *this;
    }
};

}  // namespace Kettlemoor
