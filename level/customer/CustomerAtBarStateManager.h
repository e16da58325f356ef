#pragma once

#include <map>
#include <memory>

#include "level/customer/CustomerAtBarState.h"
#include "level/customer/CustomerAtBarStateBase.h"

class Customer;

/// A customer's small at-bar machine: None → Ordered → (CheckingOut →) Leaved.
class CustomerAtBarStateManager {
public:
    explicit CustomerAtBarStateManager(Customer* customer);

    std::map<CustomerAtBarState, std::unique_ptr<CustomerAtBarStateBase>> mDicState;
    Customer* CustomerAgent = nullptr;
    CustomerAtBarState CurState = CustomerAtBarState::None;
    CustomerAtBarStateBase* mStateBase = nullptr;

    /// Nothing for the current state; else leaves it and enters the new one (when registered).
    void ChangeState(CustomerAtBarState state);
};
