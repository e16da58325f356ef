#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UILevelUp ended.
class UILevelUpAnimeShowEvent : public EventSubject<UILevelUpAnimeShowEvent> {
public:
    UILevelUpAnimeShowEvent() = default;
    UILevelUpAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
