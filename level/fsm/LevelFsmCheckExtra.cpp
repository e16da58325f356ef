/*
 * Stops the customers and their timeline, then decides in OnEnter whether to offer an extra
 * chance. The offer needs the mode's prop to be open, a result that still needs extra, and
 * remaining bills too small to reach the goal; the level is then paused behind the window.
 * Otherwise it goes on to ForceLeave.
 */
#include "level/fsm/LevelFsmCheckExtra.h"

#include "app/economy/PropUtils.h"
#include "engine/Log.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"

void LevelFsmCheckExtra::OnEnter() {
    ResetStall();
    GameBehaviourController* controller = mLevelManager->GetGameBehaviourController();
    mHasController = controller != nullptr;
    if (!controller) {
        engine::Log::Error("没有获取到游戏行为控制器！！！");
        // Without rules no next state can be chosen, so the level stays here and OnUpdate keeps
        // reporting it.
        return;
    }
    if (CustomerManagerBase* customers = controller->GetCustomerManager()) {
        customers->PauseTimeline();
        customers->PauseCustomer(false);
    }
    mLevelManager->IsFingerGestureEnable = false;
    mLevelManager->AbortGuide();

    LevelResult* result = controller->GetLevelResult();
    if (!result) {
        mFsmManager->ChangeState(LevelFsmState::ForceLeave);
        return;
    }
    int value = 0;
    if (result->Mode == GameMode::CountLimit && Utils::IsExtraCustomerPropOpen() && result->NeedExtra()) {
        value = result->ResultValue();
    } else if (result->Mode == GameMode::TimeLimit && Utils::IsExtraTimePropOpen() && result->NeedExtra()) {
        value = result->ResultValue() + controller->GetUncheckedValue();
    } else {
        mFsmManager->ChangeState(LevelFsmState::ForceLeave);
        return;
    }
    // Remaining bills count as earned: with a goal of 100, a value of 80 and 25 in bills, 105
    // reaches it and no offer is made; with 10 in bills, 90 falls short and the window opens.
    if (value + mLevelManager->GetRemainBillScores() >= result->GoalValue) {
        mFsmManager->ChangeState(LevelFsmState::ForceLeave);
        return;
    }
    mLevelManager->PauseGame();
    if (!OpenWaitedWindow(ConStrUI::ExtraChancePanel)) DeclineExtraChance();
}

void LevelFsmCheckExtra::OnUpdate(float) {
    if (!mHasController) ReportStall("The level stays in CheckExtra: it has no rule controller");
}
