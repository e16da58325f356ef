#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The held-back combo coins are to be added.
class AddDelayComboCoinEvent : public EventSubject<AddDelayComboCoinEvent> {
public:
    AddDelayComboCoinEvent() = default;
    AddDelayComboCoinEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
