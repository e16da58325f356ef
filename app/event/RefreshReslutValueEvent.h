#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The level's goal value changed.
class RefreshReslutValueEvent : public EventSubject<RefreshReslutValueEvent> {
public:
    RefreshReslutValueEvent() = default;
    RefreshReslutValueEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
