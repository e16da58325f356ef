// The three at-bar states that act: ordering shows the bubble, checking out pays, leaving closes it.
#include "level/customer/Customer.h"
#include "level/customer/CustomerAtBarStateCheckingOut.h"
#include "level/customer/CustomerAtBarStateLeave.h"
#include "level/customer/CustomerAtBarStateManager.h"
#include "level/customer/CustomerAtBarStateOrdered.h"

void CustomerAtBarStateOrdered::OnEnter() {
    if (mCustomer && !mCustomer->IsCustomerOrderEmpty()) mCustomer->ShowOrderUI();
}

void CustomerAtBarStateLeave::OnEnter() {
    if (mCustomer) mCustomer->HideOrderUI(true);
}

void CustomerAtBarStateCheckingOut::OnEnter() {
    (void)mCustomer;
    if (mStateManager) mStateManager->ChangeState(CustomerAtBarState::Leaved);
}
