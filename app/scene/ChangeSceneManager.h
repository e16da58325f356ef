#pragma once
// Replaces the loaded scene by another one.
//
// The full switch (main and game scenes) shows the loading window, passes through the empty scene
// "Empty" so the old scene's objects are gone before the new one loads, frees the resources no longer
// referenced, and then lets the entering state prepare the scene step by step while the bar advances:
// 0 to 0.5 while the scene loads, 0.5 to 1 with the state's preload counter. The direct switch (the
// login scene) only loads the scene.
//
// One switch runs at a time: asking for a switch while one runs stops the earlier routine, and the new
// one first completes the operation the earlier one left pending, so no load is waited on twice.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/fsm/GameFsmState.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/singleton/MonoSingletonPersistent.h"

class UILoading;

class ChangeSceneManager : public MonoSingletonPersistent<ChangeSceneManager> {
    KM_COMPONENT(ChangeSceneManager)
    static constexpr const char* TypeFullName = "ChangeSceneManager";
    /// A preload step: the progress so far in, the new progress out; 100 or more means done.
    using ProgressStep = std::function<int(int)>;
    using Callback = std::function<void()>;

    ChangeSceneManager() = default;

    /// The existing manager, without creating one.
    static ChangeSceneManager* Current() { return _instance.Get(); }

    /// The full switch; any of the four step functions and callbacks may be empty.
    void ChangeNextScene(const std::string& sceneName, ProgressStep onProgress, Callback onFinished,
                         ProgressStep onPostProgress, Callback onPostFinished, bool showLoading);
    /// Loads the scene with nothing around it: no loading window, no empty scene, no unloading.
    void ChangeNextSceneDirect(const std::string& nextSceneName);
    void ChangeScene(const std::string& nextSceneName) { mNextSceneName = nextSceneName; }
    /// The scene of a state; the empty text for the two empty states, and an error for any other value.
    static std::string GetSceneName(GameFsmState state);

    /// Stops the switch that runs, if any: its remaining steps (the state's preload and finish) never
    /// run and the loading window closes. A scene operation it left pending is completed by the next
    /// switch.
    void StopSwitch();
    /// A switch routine is running.
    bool IsSwitching() const { return mSwitchRunning; }
    /// The scene operation in progress (load or resource unload), or null.
    const std::shared_ptr<engine::AsyncOperation>& PendingOperation() const { return mAsync; }

    /// Seconds of real time the resource unload may take before the switch goes on without it.
    static constexpr float kUnloadTimeLimit = 5.0f;

protected:
    void SingletonAwake() override;
    void OnDestroy() override;

private:
    engine::Routine SwitchRoutine(std::string sceneName, ProgressStep onProgress, Callback onFinished,
                                  ProgressStep onPostProgress, Callback onPostFinished, UILoading* loading);
    engine::Routine DirectRoutine(std::string sceneName);
    /// A wait condition that holds no share of the operation (the routine's own local keeps it); kept in a
    /// named local before the co_await, as GCC 12 destroys temporaries of a co_await expression twice.
    static std::function<bool()> IsDone(const engine::AsyncOperation* op);
    /// Stops the switch that runs (if any) and starts this one.
    void StartSwitch(engine::Routine routine);
    /// Clears the running marks when the routine of that generation is still the current switch.
    void EndSwitch(uint64_t generation);
    /// The loading window when it is still the live one, else null.
    static UILoading* Live(UILoading* loading);
    static void SetBar(UILoading* loading, float value);

    std::shared_ptr<engine::AsyncOperation> mAsync;
    std::string mNextSceneName;
    engine::Coroutine mSwitch;
    bool mSwitchRunning = false;
    uint64_t mSwitchGeneration = 0;
};
