#pragma once

#include "level/customer/CustomerAtBarStateBase.h"

/// The customer has ordered: its order bubble shows (when there is anything to show).
class CustomerAtBarStateOrdered : public CustomerAtBarStateBase {
public:
    CustomerAtBarStateOrdered(CustomerAtBarStateManager* stateManager, Customer* customer)
        : CustomerAtBarStateBase(stateManager, customer, CustomerAtBarState::Ordered) {}
    void OnEnter() override;
};
