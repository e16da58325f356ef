#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Asks the energy service to re-read its state.
class RefreshEnergySystemEvent : public EventSubject<RefreshEnergySystemEvent> {
public:
    RefreshEnergySystemEvent() = default;
    RefreshEnergySystemEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
