/*
 * Opens the goal summary, silences the level's audio and, unless the level succeeded, pauses the
 * customers and their timeline. It has no update of its own, so with the window open it is left by
 * a state change from outside.
 */
#include "level/fsm/LevelFsmGoalEnd.h"

#include "app/audio/AudioManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"

void LevelFsmGoalEnd::OnEnter() {
    Window* window = OpenWaitedWindow(ConStrUI::GoalEndPanel);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopAllAudioEffect();
        audio->StopMusic(true);
    }
    GameBehaviourController* controller = mLevelManager->GetGameBehaviourController();
    LevelResult* result = controller ? controller->GetLevelResult() : nullptr;
    if (!result || !result->IsSuccess()) {
        if (CustomerManagerBase* customers = controller ? controller->GetCustomerManager() : nullptr) {
            customers->PauseTimeline();
            customers->PauseCustomer(true);
            customers->PauseAI();
        }
    }
    // Comes last: Celebrate plays its sound on entry, and the audio stop above would cut it off if
    // it ran afterwards.
    if (!window) mFsmManager->ChangeState(LevelFsmState::Celebrate);
}
