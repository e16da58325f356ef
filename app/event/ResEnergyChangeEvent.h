#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Energy or its count-down changed.
class ResEnergyChangeEvent : public EventSubject<ResEnergyChangeEvent> {
public:
    ResEnergyChangeEvent() = default;
    ResEnergyChangeEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
