/*
 * Gives the at-bar states a shared shape: the manager that switches them, the customer they act
 * on, and enter and exit hooks that do nothing unless a state overrides them.
 */
#pragma once

#include "level/customer/CustomerAtBarState.h"

class Customer;
class CustomerAtBarStateManager;

/// One state of a customer's at-bar machine.
class CustomerAtBarStateBase {
public:
    CustomerAtBarStateBase(CustomerAtBarStateManager* stateManager, Customer* customer, CustomerAtBarState state)
        : mStateManager(stateManager), mCustomer(customer), State(state) {}
    virtual ~CustomerAtBarStateBase() = default;

    CustomerAtBarStateManager* mStateManager = nullptr;
    Customer* mCustomer = nullptr;
    CustomerAtBarState State = CustomerAtBarState::None;

    virtual void OnEnter() {}
    virtual void OnExit() {}
};
