#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIOnlineReward ended.
class UIOnlineRewardAnimeShowEvent : public EventSubject<UIOnlineRewardAnimeShowEvent> {
public:
    UIOnlineRewardAnimeShowEvent() = default;
    UIOnlineRewardAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
