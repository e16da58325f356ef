/*
 * Leaves both base hooks empty, so entering Request would change nothing but the manager's current
 * state.
 */
#pragma once

#include "level/customer/CustomerAtBarStateBase.h"

/// Registered and never entered.
class CustomerAtBarStateRequest : public CustomerAtBarStateBase {
public:
    CustomerAtBarStateRequest(CustomerAtBarStateManager* stateManager, Customer* customer)
        : CustomerAtBarStateBase(stateManager, customer, CustomerAtBarState::Request) {}
};
