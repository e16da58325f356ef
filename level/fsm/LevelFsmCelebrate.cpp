/*
 * Cleans up tasks and dishes, plays the win or fail sound, and counts level time until it moves on
 * to Settlement. OnEnter restarts the count, so the state object can be entered again.
 */
#include "level/fsm/LevelFsmCelebrate.h"

#include "app/audio/AudioManager.h"
#include "data/config/ConStr.h"
#include "level/LevelManager.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"

void LevelFsmCelebrate::OnEnter() {
    if (mLevelManager->TaskManagement) mLevelManager->TaskManagement->Clean();
    mLevelManager->ResetDishManager();
    mIsCelebrating = true;
    mTimeCount = 0;
    GameBehaviourController* controller = mLevelManager->GetGameBehaviourController();
    LevelResult* result = controller ? controller->GetLevelResult() : nullptr;
    // A missing controller or result counts as a failure and plays the fail sound.
    const bool success = result && result->IsSuccess();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEffectMusic(success ? ConStr::GameWin : ConStr::GameFail, false);
}

void LevelFsmCelebrate::OnUpdate(float dt) {
    if (!mIsCelebrating) return;
    mTimeCount += dt;
    // With 1 second to fill and frames of 0.4, the sum reads 0.4, 0.8, 1.2 and the third frame
    // leaves.
    if (mTimeCount >= mCelebrateTime) {
        mIsCelebrating = false;
        mFsmManager->ChangeState(LevelFsmState::Settlement);
    }
}
