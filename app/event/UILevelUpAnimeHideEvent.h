#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UILevelUp ended.
class UILevelUpAnimeHideEvent : public EventSubject<UILevelUpAnimeHideEvent> {
public:
    UILevelUpAnimeHideEvent() = default;
    UILevelUpAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
