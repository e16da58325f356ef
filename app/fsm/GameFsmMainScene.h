#pragma once

#include "app/fsm/GameFsmBase.h"
#include "app/fsm/GameWindowTable.h"
#include "engine/Routine.h"

/// The main scene (world map and main menu): switches to "MainScene" behind the loading bar, prepares
/// the scene step by step, then plays the world's music and opens the main menu.
class GameFsmMainScene : public GameFsmBase {
public:
    using GameFsmBase::GameFsmBase;

    void OnEnter() override;
    void OnExit() override;

    /// The preload step the scene switch calls once per frame with its last answer, until 100.
    int OnPreLoad(int progress);
    void OnPreLoadFinish();

    int PreLoadProgress() const { return mPreLoadProgress; }
    bool StartPreloadUI() const { return mStartPreloadUI; }
    bool PreloadOver() const { return mPreloadOver; }

    /// The windows of the main scene, without the debug window.
    static const GameWindowTable& Windows();
    /// The debug window, registered after the others in debug builds only.
    static const GameWindowEntry& DebugWindow();
    /// The windows created hidden during the preload, one per frame.
    static const GameWindowTable& PreloadedWindows();
    /// The build configuration's debug mode; off, with an error line, when there is none to read.
    static bool IsDebugMode();

private:
    void RegisterAllWindows();
    engine::Routine PreloadWindows();

    int mPreLoadProgress = 0;
    bool mStartPreloadUI = false;
    bool mPreloadOver = false;
};
