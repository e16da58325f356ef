/*
 * Resumes play by undoing whatever made the level fail, then relies on the inherited update. The
 * base OnEnter is deliberately not called, so OnGameStart and StartGuide do not run a second time;
 * the controller pointer that the update needs is therefore fetched here.
 */
#include "level/fsm/LevelFsmRevive.h"

#include "level/LevelManager.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/station/Content.h"

void LevelFsmRevive::OnEnter() {
    ResetStall();
    mGameBehaviour = mLevelManager->GetGameBehaviourController();
    mLevelManager->PlayBgMusic();
    mLevelManager->IsFingerGestureEnable = true;
    mLevelManager->ResumeGame();
    LevelResult* result = mGameBehaviour ? mGameBehaviour->GetLevelResult() : nullptr;
    if (!result) return;
    switch (result->FailureTargetType()) {
        case LevelTargetType::AllHappy:
            if (CustomerManagerBase* customers = mGameBehaviour->GetCustomerManager()) customers->ResetPatienceFull();
            break;
        case LevelTargetType::NoBurn:
            if (Content* burnt = result->BurnContent.Get())
                if (CookingMethodBase* method = burnt->CurrentMethod) method->ResetState(false);
            break;
        default:
            break;
    }
    // Comes after the switch, which still reads the fired condition and the burnt station from the
    // result.
    result->ResetFailureCondition();
}

void LevelFsmRevive::OnExit() { RaiseAddDelayComboCoin(); }
