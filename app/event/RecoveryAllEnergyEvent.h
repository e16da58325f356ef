#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Asks the energy service to refill.
class RecoveryAllEnergyEvent : public EventSubject<RecoveryAllEnergyEvent> {
public:
    RecoveryAllEnergyEvent() = default;
    RecoveryAllEnergyEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
