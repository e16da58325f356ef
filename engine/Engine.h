#pragma once
// The frame loop and the owner of every scene object.
//
// One Tick(dt) runs, in order:
//   1 input hooks            2 Start of behaviours created before this frame
//   3 Update                 4 routines waiting a frame or seconds
//   5 LateUpdate             6 tween hooks           7 animator hooks
//   8 draw hooks             9 routines waiting for the end of the frame
//  10 deferred destruction  11 end-of-frame hooks (the preferences commit)
//  12 scene activation hooks
// Behaviours created during a frame get Start in the next one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {

class GameObject;
class PrefsStore;

enum class FramePhase { Input, Tweens, Animators, Draw, EndOfFrame, SceneActivation, Count };

/// Per-engine state of an engine system (UI, drawing); made on first use, dropped with the engine.
class EngineSubsystem {
public:
    virtual ~EngineSubsystem() = default;
};

class Engine {
public:
    struct Options {
        /// Folder of the preferences store and the log file; empty keeps preferences in memory.
        std::string dataDir;
        bool logToFile = false;
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine (one at a time); null when none exists.
    static Engine* Current() { return current_; }

    /// Advances one frame by dt seconds of unscaled time.
    void Tick(float dt);
    /// Ends the run: destroys every object (their destruction steps run) and commits preferences.
    /// When writes are still not on disk after that last commit it says since when, as an error line.
    void Shutdown();
    /// After Shutdown: progress of this run did not reach the disk (a failed or impossible commit).
    bool progressLost() const { return progressLost_; }

    // --- frame hooks for the engine's own systems (tweens, animators, drawing, scene loading)
    using HookId = uint64_t;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // --- scenes
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    /// The scene of objects kept across scene loads.
    Scene* persistentScene() const { return persistentScene_; }
    Scene* CreateScene(const std::string& name);
    /// Destroys every root object of the scene now (their destruction steps run) and forgets it.
    void UnloadScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    /// Scenes in load order, the persistent one last.
    std::vector<Scene*> LoadedScenes() const;

    // --- objects
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    size_t objectCount() const { return objects_.size(); }

    PrefsStore* prefs() const { return prefs_.get(); }

    /// This engine's instance of a system's state T (derived from EngineSubsystem), made on first use.
    template <class T>
    T& GetSubsystem() {
        static const char key = 0;
        for (auto& [k, s] : subsystems_)
            if (k == &key) return static_cast<T&>(*s);
        subsystems_.emplace_back(&key, std::make_unique<T>());
        return static_cast<T&>(*subsystems_.back().second);
    }

    // --- routines (used by MonoBehaviour)
    RoutineScheduler& routines() { return routines_; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class MonoBehaviour;
    friend class Transform;

    // Object ownership
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void DestroyObjectNow(GameObject* object);
    void RunDestructionSteps(GameObject* object);
    void DestroyComponentNow(Component* component);
    void ReleaseOwned(GameObject* object);
    void RunHooks(FramePhase phase);

    // Life cycle
    void OnBehaviourEnabled(MonoBehaviour* b);
    void OnBehaviourDisabled(MonoBehaviour* b);
    void ForgetBehaviour(MonoBehaviour* b);
    void RunStarts();
    void RunUpdates(bool late);
    void CompactLists();

    Options options_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    int nextSceneHandle_ = 1;

    std::vector<Ref<MonoBehaviour>> pendingStarts_;
    std::vector<MonoBehaviour*> updates_;
    std::vector<MonoBehaviour*> lateUpdates_;
    bool listsDirty_ = false;
    std::vector<Ref<Object>> pendingDestroy_;
    // Destroyed objects whose memory waits for the end of the frame: a behaviour may still be running
    // code in the middle of its own destruction (a duplicate singleton destroying itself in Awake).
    std::vector<std::unique_ptr<Object>> graveyard_;
    void Bury(std::unique_ptr<Object> object);
    void EmptyGraveyard();

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Hook>> hooks_;  // shared: a running hook survives the list growing
    HookId nextHookId_ = 1;
    int hooksRunning_ = 0;

    RoutineScheduler routines_;
    std::unique_ptr<PrefsStore> prefs_;
    bool shutDown_ = false;
    bool progressLost_ = false;
    std::vector<std::pair<const void*, std::unique_ptr<EngineSubsystem>>> subsystems_;

    static inline Engine* current_ = nullptr;
};

// Unity-style free functions for game code.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(Object* object);

/// First active object of type T across the loaded scenes (hierarchy order).
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (Scene* s : e->LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    Engine* e = Engine::Current();
    if (!e) return out;
    for (Scene* s : e->LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
    return out;
}

}  // namespace engine
