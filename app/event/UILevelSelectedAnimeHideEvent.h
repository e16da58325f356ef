#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UILevelSelected ended.
class UILevelSelectedAnimeHideEvent : public EventSubject<UILevelSelectedAnimeHideEvent> {
public:
    UILevelSelectedAnimeHideEvent() = default;
    UILevelSelectedAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
