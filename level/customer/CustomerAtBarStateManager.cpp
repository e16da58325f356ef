/*
 * Builds the four at-bar states once per customer and switches between them, running the old
 * state's exit hook before the new one's enter hook.
 */
#include "level/customer/CustomerAtBarStateManager.h"

#include "level/customer/CustomerAtBarStateCheckingOut.h"
#include "level/customer/CustomerAtBarStateLeave.h"
#include "level/customer/CustomerAtBarStateOrdered.h"
#include "level/customer/CustomerAtBarStateRequest.h"

CustomerAtBarStateManager::CustomerAtBarStateManager(Customer* customer) : CustomerAgent(customer) {
    mDicState[CustomerAtBarState::Request] = std::make_unique<CustomerAtBarStateRequest>(this, customer);
    mDicState[CustomerAtBarState::Ordered] = std::make_unique<CustomerAtBarStateOrdered>(this, customer);
    mDicState[CustomerAtBarState::CheckingOut] = std::make_unique<CustomerAtBarStateCheckingOut>(this, customer);
    mDicState[CustomerAtBarState::Leaved] = std::make_unique<CustomerAtBarStateLeave>(this, customer);
}

void CustomerAtBarStateManager::ChangeState(CustomerAtBarState state) {
    if (state == CurState) return;
    if (mStateBase) mStateBase->OnExit();
    // Set before OnEnter because an enter hook may switch again: CheckingOut moves on to Leaved
    // from inside its own OnEnter, and that nested call must find CheckingOut as the state it
    // leaves.
    CurState = state;
    auto it = mDicState.find(state);
    // An unregistered state leaves no state object current, so a later change exits nothing twice.
    mStateBase = it != mDicState.end() ? it->second.get() : nullptr;
    if (mStateBase) mStateBase->OnEnter();
}
