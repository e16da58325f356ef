#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIGoalEnd ended.
class UIGoalEndAnimeShowEvent : public EventSubject<UIGoalEndAnimeShowEvent> {
public:
    UIGoalEndAnimeShowEvent() = default;
    UIGoalEndAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
