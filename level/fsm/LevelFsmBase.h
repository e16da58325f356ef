#pragma once

#include <string>

#include "app/fsm/IFsm.h"
#include "level/fsm/LevelFsmState.h"

class LevelFsmManager;
class LevelManager;

/// Base of the level's states; each knows its machine, its own value and the level manager.
class LevelFsmBase : public IFsm {
public:
    LevelFsmBase(LevelManager* levelManager, LevelFsmManager* fsmManager, LevelFsmState fsmState)
        : mFsmManager(fsmManager), FsmState(fsmState), mLevelManager(levelManager) {}

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    virtual void OnUpdate(float dt) { (void)dt; }
    virtual bool IsGameRunning() const { return false; }

    /// Level frames between two reports of a wait that nothing can end.
    static constexpr int kStallReportInterval = 60;

    LevelFsmManager* mFsmManager;
    LevelFsmState FsmState;
    LevelManager* mLevelManager;

protected:
    /// Logs a wait nothing can end: at its first frame, then every kStallReportInterval level frames.
    void ReportStall(const std::string& message);
    /// The extra-chance window declined (or could not be shown): the level resumes with its clock and
    /// its customers stopped, and goes to its goal summary.
    void DeclineExtraChance();
    /// Opens a window the machine then waits for; null with an error line naming it when it cannot be had.
    static class Window* OpenWaitedWindow(const char* uiName);
    /// Forgets the stall count (a new entry).
    void ResetStall() { mStallFrames = 0; }

private:
    int mStallFrames = 0;
};
