/*
 * Starts the rules, finger gestures and guide on entry, then on each update ticks windows,
 * stations and combo time before looking for an end. The controller fetched on entry is kept for
 * the updates, and without one the update only reports a stall. Leaving the state raises the
 * delayed combo coin event.
 */
#include "level/fsm/LevelFsmRunning.h"

#include "app/event/AddDelayComboCoinEvent.h"
#include "app/event/RefreshComboTimeEvent.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"

void LevelFsmRunning::OnEnter() {
    ResetStall();
    mGameBehaviour = mLevelManager->GetGameBehaviourController();
    if (!mGameBehaviour) {
        engine::Log::Error("LevelFsmRunning：GameBehaviourController is null");
        return;
    }
    mGameBehaviour->OnGameStart();
    mLevelManager->IsFingerGestureEnable = true;
    mLevelManager->StartGuide();
}

void LevelFsmRunning::OnExit() { RaiseAddDelayComboCoin(); }

void LevelFsmRunning::RaiseAddDelayComboCoin() {
    EventManager::Instance()->TriggerEvent<Kettlemoor::AddDelayComboCoinEvent>()->Data().Trigger();
}

void LevelFsmRunning::OnUpdate(float dt) {
    if (UIManager* ui = UIManager::Current()) ui->OnUpdate();
    mLevelManager->ContentsUpdate(dt);
    if (!mGameBehaviour) {
        ReportStall(std::string("The level stays in ") + LevelFsmStateName(FsmState) + ": it has no rule controller");
        return;
    }
    // Time grows only while a combo is active, but the event goes out on every update that isn't
    // stopped, so listeners may get the same time repeatedly.
    if (!mLevelManager->IsStopCombo) {
        if (mLevelManager->CurComboData) mLevelManager->ComboTime += dt;
        EventManager::Instance()
            ->TriggerEvent<Kettlemoor::RefreshComboTimeEvent>()
            ->Data(mLevelManager->ComboTime)
            .Trigger();
    }
    LevelResult* result = mGameBehaviour->GetLevelResult();
    CustomerManagerBase* customers = mGameBehaviour->GetCustomerManager();
    // Failure is tested first: if a condition fires on the same frame as the last customer
    // finishes, the level goes to TargetFail, not CheckExtra.
    if (result && result->CheckGameFalse())
        mFsmManager->ChangeState(LevelFsmState::TargetFail);
    else if (customers && customers->IsGameEnd())
        mFsmManager->ChangeState(LevelFsmState::CheckExtra);
}
