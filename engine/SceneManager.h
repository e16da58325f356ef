#pragma once
// Loading scenes by name from assets/Scenes/<Name>.json:
//
//   { "name": "StartScene", "roots": [ <template objects, as in Template.h> ] }
//
// A scene is named by the file it was loaded from (the file's "name" is for people). References in
// a root's fields are paths relative to that root, as in a template; roots keep their names.
// LoadScene replaces the loaded scenes at once. LoadSceneAsync spreads the work over frames:
//   call        the operation starts at progress 0 (an unknown scene fails at once, with an error)
//   next SceneActivation step of the frame loop: the file is read and compiled; progress 0.9
//   a later SceneActivation step, once allowSceneActivation is true (it is by default): activation.
// Activation (Single mode) creates the new scene, unloads every other loaded scene (their objects are
// destroyed and their destruction steps run; objects marked DontDestroyOnLoad live in the
// persistent scene and stay), makes the new scene active, builds its roots and then runs their
// Awake/OnEnable in hierarchy order; the operation is then done with progress 1, and the
// sceneLoaded callbacks run. Start of the new objects comes in the next frame.
// Operations are carried out in the order they were asked for; one that waits for activation holds
// back the ones behind it. The state belongs to the running engine: a new engine starts afresh.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"
#include "engine/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using SceneLoadedCallback = std::function<void(Scene*, LoadSceneMode)>;
    using CallbackId = uint64_t;

    /// Callbacks run after a scene was activated; forgotten with the engine they were added under.
    class SceneLoadedEvent {
    public:
        CallbackId Add(SceneLoadedCallback fn);
        void Remove(CallbackId id);
    };
    static inline SceneLoadedEvent sceneLoaded;

    /// Loads and activates the scene before returning. False (with an error) for an unknown or
    /// broken scene, which leaves the loaded scenes as they were. Called from a behaviour of the
    /// scene being replaced, that behaviour is destroyed when this returns.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// See the header comment. An unknown scene: an error line and an operation that is done and failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys the objects of a loaded scene in the next SceneActivation step. Unknown or not
    /// loaded scene, or the only loaded one: an error and a failed operation.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    /// A loaded scene by name (the first if several); null when none.
    static Scene* GetSceneByName(std::string_view name);
    /// Loaded scenes, not counting the persistent one.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    /// True when assets/Scenes/<name>.json exists.
    static bool SceneExists(std::string_view name);
};

}  // namespace engine
