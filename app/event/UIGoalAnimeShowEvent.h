#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIGoal ended.
class UIGoalAnimeShowEvent : public EventSubject<UIGoalAnimeShowEvent> {
public:
    UIGoalAnimeShowEvent() = default;
    UIGoalAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
