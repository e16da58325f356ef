#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Customers still to come in a count-limit level.
class RefreshCustomerCountEvent : public EventSubject<RefreshCustomerCountEvent> {
public:
    int RemainCustomerCount = 0;

    RefreshCustomerCountEvent() = default;
    RefreshCustomerCountEvent& Data(int remainCustomerCount) {
        RemainCustomerCount = remainCustomerCount;
        return *this;
    }
};

}  // namespace Kettlemoor
