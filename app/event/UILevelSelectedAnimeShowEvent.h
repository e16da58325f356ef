#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UILevelSelected ended.
class UILevelSelectedAnimeShowEvent : public EventSubject<UILevelSelectedAnimeShowEvent> {
public:
    UILevelSelectedAnimeShowEvent() = default;
    UILevelSelectedAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
