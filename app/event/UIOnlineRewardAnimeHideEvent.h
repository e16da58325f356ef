#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIOnlineReward ended.
class UIOnlineRewardAnimeHideEvent : public EventSubject<UIOnlineRewardAnimeHideEvent> {
public:
    UIOnlineRewardAnimeHideEvent() = default;
    UIOnlineRewardAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
