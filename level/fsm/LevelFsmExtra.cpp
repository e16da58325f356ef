#include "level/fsm/LevelFsmExtra.h"

#include "app/event/HideCloseEvent.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/rules/GameBehaviourController.h"

void LevelFsmExtra::OnEnter() {
    ResetStall();
    mLevelManager->PlayBgMusic();
    mLevelManager->IsFingerGestureEnable = true;
    mLevelManager->ResumeGame();
    mGameBehaviour = mLevelManager->GetGameBehaviourController();
    if (CustomerManagerBase* customers = mGameBehaviour ? mGameBehaviour->GetCustomerManager() : nullptr)
        customers->StartExtra();
    EventManager::Instance()->TriggerEvent<Kettlemoor::HideCloseEvent>()->Data().Trigger();
}

// Combo coins still pending when the extra ends would otherwise miss the success test and the win.
void LevelFsmExtra::OnExit() { RaiseAddDelayComboCoin(); }
