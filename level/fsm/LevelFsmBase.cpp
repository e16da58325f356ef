/*
 * Gives the level's states three shared tools: throttled stall logging, the way out of a declined
 * extra chance, and window opening with an error line on failure.
 */
#include "level/fsm/LevelFsmBase.h"

#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"

void LevelFsmBase::ReportStall(const std::string& message) {
    // Logs at counts 0, 60, 120 and so on; states that wait call ResetStall on entry, so a new
    // wait is reported at its first frame.
    if (mStallFrames % kStallReportInterval == 0) engine::Log::Error(message);
    ++mStallFrames;
}

void LevelFsmBase::DeclineExtraChance() {
    mLevelManager->ResumeGame();
    if (GameBehaviourController* controller = mLevelManager->GetGameBehaviourController()) {
        controller->CustomerPause(false);
        controller->TimelinePause();
    }
    // Goes straight to the goal summary, past ForceLeave and Checkout.
    mFsmManager->ChangeState(LevelFsmState::GoalEnd);
}

Window* LevelFsmBase::OpenWaitedWindow(const char* uiName) {
    UIManager* ui = UIManager::Current();
    Window* window = ui ? ui->OpenWindow(UIRootType::Window, uiName, true, {}) : nullptr;
    if (!window)
        engine::Log::Error(std::string("The level window ") + uiName +
                           " could not be opened; the level goes on as its close would");
    return window;
}
