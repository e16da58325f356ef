#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIGameWin ended.
class UIGameWinAnimeHideEvent : public EventSubject<UIGameWinAnimeHideEvent> {
public:
    UIGameWinAnimeHideEvent() = default;
    UIGameWinAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
