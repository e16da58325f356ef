#pragma once
// Operations that finish on a later frame (scene loads and unloads, unloading unused resources),
// and the per-run state the systems running them keep beside the current engine.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace engine {

/// An operation in progress; held as std::shared_ptr by whoever waits on it.
class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    /// 0..1; a scene load stands at 0.9 once its data is loaded and it waits for activation.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// Done without having been carried out (an unknown scene, say); progress stays where it was.
    bool failed() const { return failed_; }

    /// A scene load holding this false stops at progress 0.9 until it is set true.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool value) { allowSceneActivation_ = value; }

    /// Runs fn once the operation is done (at once when it already is).
    void AddCompleted(Callback fn);

    // --- for the systems that run operations
    void SetProgress(float value) { progress_ = value; }
    /// Marks the operation done with progress 1 and runs the completion callbacks.
    void Complete();
    /// Marks the operation done and failed and runs the completion callbacks.
    void Fail();

private:
    void Finish();

    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
    std::vector<Callback> completed_;
};

namespace detail {

/// State a system keeps for the current engine's run. Made on first use; its Step() runs in every
/// SceneActivation phase of that engine; it goes away with the engine's hooks, so an engine made
/// after another one (as tests do) starts from fresh state. State needs `Engine* engine` and Step().
template <class State>
State* EngineState() {
    static std::weak_ptr<State> current;
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    std::shared_ptr<State> state = current.lock();
    if (!state || state->engine != engine) {
        state = std::make_shared<State>();
        state->engine = engine;
        engine->AddHook(FramePhase::SceneActivation, [state] { state->Step(); });
        current = state;
    }
    return state.get();
}

}  // namespace detail

}  // namespace engine
