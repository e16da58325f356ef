#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The host closed a rewarded advertisement.
class SSP_RewardAdCloseEvent : public EventSubject<SSP_RewardAdCloseEvent> {
public:
    SSP_RewardAdCloseEvent() = default;
    SSP_RewardAdCloseEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
