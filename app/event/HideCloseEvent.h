#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Hides the game window's closing sign.
class HideCloseEvent : public EventSubject<HideCloseEvent> {
public:
    HideCloseEvent() = default;
    /// Writes an info line on every call, listened to or not.
    HideCloseEvent& Data();
};

}  // namespace Kettlemoor
