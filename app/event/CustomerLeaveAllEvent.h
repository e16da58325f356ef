#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Every customer of a count-limit level has left.
class CustomerLeaveAllEvent : public EventSubject<CustomerLeaveAllEvent> {
public:
    CustomerLeaveAllEvent() = default;
    CustomerLeaveAllEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
