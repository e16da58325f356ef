#pragma once

#include "framework/event/EventSubject.h"

/// A customer of the running level (level play). Defined by its owner.
class Customer;

namespace Kettlemoor {

/// A customer ordered or began to leave.
class CustomerEvent : public EventSubject<CustomerEvent> {
public:
    enum class CustomerState : int { Enter = 0, Order = 1, Leave = 2 };

    /// Valid while the event is delivered; listeners that keep it must not outlive the customer.
    Customer* CustomerAgent = nullptr;
    CustomerState State{};

    CustomerEvent() = default;
    CustomerEvent& Data(Customer* customer, CustomerState state) {
        CustomerAgent = customer;
        State = state;
        return *this;
    }
};

}  // namespace Kettlemoor
