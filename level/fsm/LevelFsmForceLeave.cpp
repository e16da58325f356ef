/*
 * Orders the customers to leave on entry, then polls until the customer manager reports them gone
 * and moves to Checkout. The controller pointer is held from OnEnter to OnExit.
 */
#include "level/fsm/LevelFsmForceLeave.h"

#include <string>

#include "engine/Log.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"

void LevelFsmForceLeave::OnEnter() {
    ResetStall();
    mWaitTime = 0.0f;
    mGameBehaviour = mLevelManager->GetGameBehaviourController();
    if (!mGameBehaviour) {
        engine::Log::Error("没有获取到游戏行为控制器");
        return;
    }
    mGameBehaviour->ForceAllCustomerLeave();
}

void LevelFsmForceLeave::OnUpdate(float dt) {
    if (!mGameBehaviour) {
        ReportStall("The level stays in ForceLeave: it has no rule controller");
        return;
    }
    CustomerManagerBase* customers = mGameBehaviour->GetCustomerManager();
    // No customer manager means nobody to wait for.
    if (!customers || customers->IsAllCustomerLeaved()) {
        mFsmManager->ChangeState(LevelFsmState::Checkout);
        return;
    }
    // The wait has no time limit: after 10 seconds of level time it is logged at intervals while
    // the state goes on.
    mWaitTime += dt;
    if (mWaitTime >= kLongWait)
        ReportStall("ForceLeave still waits after 10 s: " + std::to_string(customers->mAICustomerList.size()) +
                    " customers have not left");
}

void LevelFsmForceLeave::OnExit() { mGameBehaviour = nullptr; }
