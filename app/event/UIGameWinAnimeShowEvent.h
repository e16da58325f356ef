#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIGameWin ended.
class UIGameWinAnimeShowEvent : public EventSubject<UIGameWinAnimeShowEvent> {
public:
    UIGameWinAnimeShowEvent() = default;
    UIGameWinAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
