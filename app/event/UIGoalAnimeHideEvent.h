#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIGoal ended.
class UIGoalAnimeHideEvent : public EventSubject<UIGoalAnimeHideEvent> {
public:
    UIGoalAnimeHideEvent() = default;
    UIGoalAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
