#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Asks the energy service to add points.
class AddEnergyEvent : public EventSubject<AddEnergyEvent> {
public:
    int Energy = 0;

    AddEnergyEvent() = default;
    AddEnergyEvent& Data(int energy) {
        Energy = energy;
        return *this;
    }
};

}  // namespace Kettlemoor
