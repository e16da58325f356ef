#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIGoalEnd ended.
class UIGoalEndAnimeHideEvent : public EventSubject<UIGoalEndAnimeHideEvent> {
public:
    UIGoalEndAnimeHideEvent() = default;
    UIGoalEndAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
