#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIEndlessRewardBox ended.
class UIEndlessRewardBoxAnimeHideEvent : public EventSubject<UIEndlessRewardBoxAnimeHideEvent> {
public:
    UIEndlessRewardBoxAnimeHideEvent() = default;
    UIEndlessRewardBoxAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
