#pragma once

#include "app/fsm/GameFsmBase.h"
#include "app/fsm/GameWindowTable.h"

/// The game scene (one level): switches to "GameScene" behind the loading bar, waits for the level
/// manager and its stage, preloads the guide, customers and foods, then starts the level.
class GameFsmGaming : public GameFsmBase {
public:
    using GameFsmBase::GameFsmBase;

    void OnEnter() override;
    void OnExit() override;

    /// The preload step the scene switch calls once per frame with its last answer, until 100.
    int OnPreLoad(int progress);
    void OnPreLoadFinish();

    int PreLoadProgress() const { return mPreLoadProgress; }

    static const GameWindowTable& Windows();
    /// A wait at 3, 5 or 7 reports its error when it begins and then once every this many calls.
    static constexpr int kWaitReportInterval = 60;

private:
    /// Holds the counter at `progress` and reports why, at the start of the wait and then every
    /// kWaitReportInterval calls.
    void Hold(int progress, const char* error);

    int mPreLoadProgress = 0;
    int mHeldAt = -1;
    int mHeldCalls = 0;
};
