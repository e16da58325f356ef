#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIGetReward ended.
class UIGetRewardAnimeHideEvent : public EventSubject<UIGetRewardAnimeHideEvent> {
public:
    UIGetRewardAnimeHideEvent() = default;
    UIGetRewardAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
