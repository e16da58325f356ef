#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The stage fitted itself to a new screen size.
class ScreenResizeEvent : public EventSubject<ScreenResizeEvent> {
public:
    ScreenResizeEvent() = default;
    ScreenResizeEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
