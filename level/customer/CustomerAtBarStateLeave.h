#pragma once

#include "level/customer/CustomerAtBarStateBase.h"

/// Done at the bar: the order bubble closes with its animation.
class CustomerAtBarStateLeave : public CustomerAtBarStateBase {
public:
    CustomerAtBarStateLeave(CustomerAtBarStateManager* stateManager, Customer* customer)
        : CustomerAtBarStateBase(stateManager, customer, CustomerAtBarState::Leaved) {}
    void OnEnter() override;
};
