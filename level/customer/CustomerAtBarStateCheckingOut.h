#pragma once

#include "level/customer/CustomerAtBarStateBase.h"

/// Pays: the coins (and a like) go out as bills, then the customer moves on to Leaved at once.
class CustomerAtBarStateCheckingOut : public CustomerAtBarStateBase {
public:
    CustomerAtBarStateCheckingOut(CustomerAtBarStateManager* stateManager, Customer* customer)
        : CustomerAtBarStateBase(stateManager, customer, CustomerAtBarState::CheckingOut) {}
    void OnEnter() override;
};
