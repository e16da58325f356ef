/*
 * Ends the game through the rule controller, then checks the bills on each update and moves to
 * GoalEnd once all are claimed.
 */
#include "level/fsm/LevelFsmCheckout.h"

#include <string>

#include "level/LevelManager.h"
#include "level/fsm/LevelFsmForceLeave.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"

void LevelFsmCheckout::OnEnter() {
    ResetStall();
    mWaitTime = 0.0f;
    if (GameBehaviourController* controller = mLevelManager->GetGameBehaviourController()) controller->OnGameEnd();
}

void LevelFsmCheckout::OnUpdate(float dt) {
    if (mLevelManager->IsAllBillClaimed()) {
        mFsmManager->ChangeState(LevelFsmState::GoalEnd);
        return;
    }
    mWaitTime += dt;
    // A long wait is logged, not cut short; the level stays here until the bills are claimed.
    if (mWaitTime >= LevelFsmForceLeave::kLongWait)
        ReportStall("Checkout still waits after 10 s: " + std::to_string(mLevelManager->mCustomerBillList.size()) +
                    " bills have not landed");
}
