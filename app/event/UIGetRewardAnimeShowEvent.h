#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIGetReward ended.
class UIGetRewardAnimeShowEvent : public EventSubject<UIGetRewardAnimeShowEvent> {
public:
    UIGetRewardAnimeShowEvent() = default;
    UIGetRewardAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
