#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIEndlessRewardBox ended.
class UIEndlessRewardBoxAnimeShowEvent : public EventSubject<UIEndlessRewardBoxAnimeShowEvent> {
public:
    UIEndlessRewardBoxAnimeShowEvent() = default;
    UIEndlessRewardBoxAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
