// The three at-bar states that act: ordering shows the bubble, checking out pays, leaving closes it.
#include <memory>

#include "level/LevelBuffManager.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerAtBarStateCheckingOut.h"
#include "level/customer/CustomerAtBarStateLeave.h"
#include "level/customer/CustomerAtBarStateManager.h"
#include "level/customer/CustomerAtBarStateOrdered.h"
#include "level/customer/DineArea.h"
#include "level/rules/CustomerBill.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"

namespace {

/// The seat's number in the layout, where seats carry one (-1 otherwise or without a seat).
template <class Seat>
int SeatNumber(const Seat* seat) {
    // Decided at compile time: a seat type without an AreaNumber member still compiles and yields
    // -1.
    if constexpr (requires { seat->AreaNumber; })
        return seat ? seat->AreaNumber : -1;
    else
        return -1;
}

}  // namespace

int Customer::SeatNumberOf(const DineArea* seat) { return SeatNumber(seat); }

void CustomerAtBarStateOrdered::OnEnter() {
    if (mCustomer && !mCustomer->IsCustomerOrderEmpty()) mCustomer->ShowOrderUI();
}

void CustomerAtBarStateLeave::OnEnter() {
    if (mCustomer) mCustomer->HideOrderUI(true);
}

// Asks the controller for the coins once, then routes them by goal: under a Coin goal they go out
// in a bill, under any other goal they are added straight to the result.
void CustomerAtBarStateCheckingOut::OnEnter() {
    Customer* customer = mCustomer;
    if (customer) {
        GameBehaviourController* controller = LevelManager::mGameController.get();
        LevelResult* result = controller ? controller->GetLevelResult() : nullptr;
        LevelManager* level = LevelManager::Instance();
        const int coins =
            LevelBuffManager::Instance()->GetCoinBuffedValue(controller ? controller->OnCheckout(customer) : 0);
        // Only a customer still at Happy is lifted to Smile; the other stages keep their face.
        if (customer->CurPatienceStage == PatienceStage::Happy) {
            customer->CurPatienceStage = PatienceStage::Smile;
            customer->OnEmotionChanged(false, false);
        }
        const GoalMode goal = result ? result->Goal : GoalMode::None;
        DineArea* seat = customer->DineAreaAgent;
        std::shared_ptr<CustomerBill> coinBill;
        if (goal == GoalMode::Coin) {
            coinBill = std::make_shared<CustomerBill>(GoalMode::Coin, seat, SeatNumber(seat));
            coinBill->ShowPayItem(customer, coins);
        } else if (result) {
            result->CoinCount += coins;
        }
        // A like needs an emptied order too, so a customer that pays with foods still unserved
        // gives none. A coin bill exists only under a Coin goal, so one checkout adds at most one
        // bill.
        if (goal == GoalMode::Like && customer->IsLike() && customer->IsCustomerOrderEmpty()) {
            auto likeBill = std::make_shared<CustomerBill>(GoalMode::Like, seat, SeatNumber(seat));
            likeBill->ShowPayItem(customer, 1);
            if (level) level->AddBill(likeBill);
        } else if (coinBill && level) {
            level->AddBill(coinBill);
        }
    }
    // Kept last: it enters Leaved, which closes the order bubble, before this call returns. It
    // runs without a customer as well, so the machine does not rest in CheckingOut.
    if (mStateManager) mStateManager->ChangeState(CustomerAtBarState::Leaved);
}
