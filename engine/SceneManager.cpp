/*
 * Turns scene files into compiled templates and builds them as live scenes, at once or through a
 * queue. LoadScene reads and activates inside the call; the async calls append jobs that
 * State::Step works off in order. Both ways of loading end in Activate, which creates the scene,
 * unloads the others in Single mode, builds and wakes the roots and runs the loaded callbacks.
 * Queue and callbacks belong to one engine run, so without an engine loading fails and no callback
 * is added.
 */
#include "engine/SceneManager.h"

#include <deque>
#include <vector>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace engine {

namespace {

/// The text in double quotes. (Built by appending: GCC 12 misreports "x" + std::string at -O3.)
std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

/// A scene file, parsed and compiled: one template per root object.
struct SceneAsset {
    std::vector<std::shared_ptr<Template>> roots;
};

std::shared_ptr<SceneAsset> ParseScene(const std::string& text, const std::string& path) {
    nlohmann::json j;
    Json::ParseFailure failure;
    if (!Json::ParseText(text, j, failure)) {
        Log::Error("Scene " + Quoted(path) + ": " +
                   (failure.tooDeep || failure.byte == 0 ? failure.message
                                                         : "malformed JSON at byte " + std::to_string(failure.byte)));
        return nullptr;
    }
    if (!j.is_object()) {
        Log::Error("Scene " + Quoted(path) + ": the file is not a JSON object");
        return nullptr;
    }
    auto asset = std::make_shared<SceneAsset>();
    auto roots = j.find("roots");
    if (roots == j.end() || roots->is_null()) return asset;  // an empty scene
    if (!roots->is_array()) {
        Log::Error("Scene " + Quoted(path) + ": \"roots\" is not a list");
        return nullptr;
    }
    for (const nlohmann::json& root : *roots)
        if (auto tmpl = Template::FromJson(root, path)) asset->roots.push_back(std::move(tmpl));
    // A root that gives no template was left out above; the rest of the scene still loads.
    return asset;
}

// The constant exists for its initialiser, which registers the loader during static
// initialisation, so no start-up code has to call it.
const bool kSceneLoaderRegistered = [] {
    Resources::RegisterLoader<SceneAsset>({".json"}, [](const std::filesystem::path& file, const std::string& path) {
        auto text = Resources::ReadFile(file);
        if (!text) {
            Log::Error("Scene " + Quoted(path) + ": the file could not be read");
            return std::shared_ptr<SceneAsset>();
        }
        return ParseScene(*text, path);
    });
    return true;
}();

// "Town" becomes "Scenes/Town", which the resources look up as Scenes/Town.json under the root.
std::string ScenePath(std::string_view name) { return "Scenes/" + std::string(name); }

std::shared_ptr<SceneAsset> LoadSceneAsset(std::string_view name) {
    auto asset = Resources::Load<SceneAsset>(ScenePath(name));
    if (!asset) Log::Error("SceneManager: the scene " + Quoted(name) + " could not be loaded");
    return asset;
}

// Compares addresses without reading scene, so it can be asked about a pointer whose scene may be
// gone.
bool IsLoaded(Engine* engine, const Scene* scene) {
    for (Scene* s : engine->LoadedScenes())
        if (s == scene) return true;
    return false;
}

struct Job {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
    std::shared_ptr<SceneAsset> asset;
    // Keeps a load from activating in the same Step that read its data.
    bool loadedThisStep = false;
};

/// The scene manager's state for one engine run.
struct State {
    Engine* engine = nullptr;
    std::deque<Job> jobs;
    std::vector<std::pair<SceneManager::CallbackId, SceneManager::SceneLoadedCallback>> callbacks;
    SceneManager::CallbackId nextCallbackId = 1;

    void Step();
    void Activate(const std::string& name, LoadSceneMode mode, const SceneAsset& asset,
                  const std::shared_ptr<AsyncOperation>& op);
};

State* CurrentState() { return detail::EngineState<State>(); }

void State::Step() {
    // Loading: every waiting load reads its data now; activation comes in a later step.
    const size_t queued = jobs.size();
    // A failed load is erased without moving i, because the next job slides into its place; the
    // test against jobs.size() covers the shrunken queue.
    for (size_t i = 0; i < queued && i < jobs.size();) {
        Job& job = jobs[i];
        if (job.kind != Job::Kind::Load || job.asset) {
            job.loadedThisStep = false;
            ++i;
            continue;
        }
        job.asset = LoadSceneAsset(job.name);
        if (!job.asset) {
            // job refers into the deque, so op is copied before the erase.
            auto op = job.op;
            jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(i));
            op->Fail();
            continue;
        }
        job.loadedThisStep = true;
        job.op->SetProgress(0.9f);
        ++i;
    }
    // Activation and unloading, in order; a load waiting for its gate holds back the rest.
    while (!jobs.empty()) {
        // Jobs queued by a callback during this loop are met here too: an unload can run at once,
        // while a load has no asset yet and waits for the next Step.
        Job& front = jobs.front();
        if (front.kind == Job::Kind::Load &&
            (!front.asset || front.loadedThisStep || !front.op->allowSceneActivation()))
            break;
        // Taken off the queue before it runs, because Activate calls scene code and callbacks that
        // may queue more jobs.
        Job job = std::move(front);
        jobs.pop_front();
        if (job.kind == Job::Kind::Load) {
            Activate(job.name, job.mode, *job.asset, job.op);
            continue;
        }
        // The scene was loaded when the job was queued but may have gone since, so it is looked up
        // again by name.
        Scene* scene = SceneManager::GetSceneByName(job.name);
        if (!scene) {
            Log::Error("SceneManager: cannot unload the scene " + Quoted(job.name) + ": it is not loaded");
            job.op->Fail();
            continue;
        }
        engine->UnloadScene(scene);
        job.op->Complete();
    }
    // A load read in this Step can activate in the next: Step 1 reads it, sets 0.9 and stops at
    // it; Step 2 finds asset set and activates it if allowed.
    for (Job& job : jobs) job.loadedThisStep = false;
}

void State::Activate(const std::string& name, LoadSceneMode mode, const SceneAsset& asset,
                     const std::shared_ptr<AsyncOperation>& op) {
    Scene* scene = engine->CreateScene(name);
    Scene* previousActive = engine->activeScene();
    if (mode == LoadSceneMode::Single) {
        // A copy, since unloading changes the engine's list; IsLoaded is asked again for each
        // scene in case unloading one made another go.
        std::vector<Scene*> old = engine->LoadedScenes();
        for (Scene* s : old)
            if (s != scene && s != engine->persistentScene() && IsLoaded(engine, s)) engine->UnloadScene(s);
    }
    // Roots are made in the active scene; the whole scene is built before any Awake runs.
    engine->SetActiveScene(scene);
    // Refs rather than pointers, because one root's wake-up code may destroy another root, which
    // the loop below then skips.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(asset.roots.size());
    for (const auto& tmpl : asset.roots) roots.emplace_back(tmpl->BuildTree(nullptr));
    // An additive load gives the active scene back before the roots wake, so Awake code sees the
    // previous one; after a Single load the new scene stays active.
    if (mode == LoadSceneMode::Additive && previousActive && IsLoaded(engine, previousActive))
        engine->SetActiveScene(previousActive);
    for (const Ref<GameObject>& root : roots)
        if (root) root->FinishBuild();
    auto callbacks = this->callbacks;  // a callback may add or remove callbacks
    // Stops announcing the scene once a callback has unloaded it. The list is a copy, so a
    // callback removed by an earlier one still runs this time.
    for (auto& [id, fn] : callbacks)
        if (IsLoaded(engine, scene)) fn(scene, mode);
    // Null for LoadScene. Completion comes last, after the roots have woken and the callbacks have
    // run.
    if (op) op->Complete();
}

// Gives refused async calls an operation that has already failed, so they return one instead of
// null.
std::shared_ptr<AsyncOperation> FailedOperation() {
    auto op = std::make_shared<AsyncOperation>();
    op->Fail();
    return op;
}

}  // namespace

// ---------------------------------------------------------------- callbacks

SceneManager::CallbackId SceneManager::SceneLoadedEvent::Add(SceneLoadedCallback fn) {
    State* state = CurrentState();
    if (!state) {
        Log::Warning("SceneManager.sceneLoaded: no engine is running; the callback is not added");
        return 0;
    }
    // An empty function would throw when Activate calls it.
    if (!fn) return 0;
    CallbackId id = state->nextCallbackId++;
    state->callbacks.emplace_back(id, std::move(fn));
    return id;
}

void SceneManager::SceneLoadedEvent::Remove(CallbackId id) {
    State* state = CurrentState();
    if (!state) return;
    std::erase_if(state->callbacks, [id](const auto& entry) { return entry.first == id; });
}

// ---------------------------------------------------------------- loading

bool SceneManager::SceneExists(std::string_view name) {
    // Tests only that the file is there; one that does not parse still passes and fails at
    // loading.
    return Resources::FindFile(ScenePath(name), {".json"}).has_value();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    State* state = CurrentState();
    if (!state) {
        Log::Error("SceneManager: cannot load the scene " + Quoted(name) + ": no engine is running");
        return false;
    }
    if (!SceneExists(name)) {
        Log::Error("SceneManager: the scene " + Quoted(name) + " does not exist");
        return false;
    }
    auto asset = LoadSceneAsset(name);
    if (!asset) return false;
    state->Activate(std::string(name), mode, *asset, nullptr);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    State* state = CurrentState();
    if (!state) {
        Log::Error("SceneManager: cannot load the scene " + Quoted(name) + ": no engine is running");
        return FailedOperation();
    }
    if (!SceneExists(name)) {
        Log::Error("SceneManager: the scene " + Quoted(name) + " does not exist");
        return FailedOperation();
    }
    auto op = std::make_shared<AsyncOperation>();
    // The null asset marks data still to be read; a file that cannot be loaded fails op in a later
    // Step.
    state->jobs.push_back(Job{Job::Kind::Load, std::string(name), mode, op, nullptr});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    State* state = CurrentState();
    if (!state) return FailedOperation();
    if (!GetSceneByName(name)) {
        Log::Error("SceneManager: cannot unload the scene " + Quoted(name) + ": it is not loaded");
        return FailedOperation();
    }
    // With the persistent scene and one other loaded, sceneCount is 1 and the request is refused.
    if (sceneCount() <= 1) {
        Log::Error("SceneManager: cannot unload the scene " + Quoted(name) + ": it is the only loaded scene");
        return FailedOperation();
    }
    auto op = std::make_shared<AsyncOperation>();
    state->jobs.push_back(Job{Job::Kind::Unload, std::string(name), LoadSceneMode::Single, op, nullptr});
    return op;
}

// ---------------------------------------------------------------- queries

Scene* SceneManager::GetActiveScene() {
    Engine* engine = Engine::Current();
    return engine ? engine->activeScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine* engine = Engine::Current();
    // The persistent scene is refused although it is loaded, and a missing engine gives the same
    // message.
    if (!engine || !scene || scene == engine->persistentScene() || !IsLoaded(engine, scene)) {
        Log::Error("SceneManager: only a loaded scene can become the active one");
        return false;
    }
    engine->SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (Scene* s : engine->LoadedScenes())
        if (s != engine->persistentScene() && s->name() == name) return s;
    return nullptr;
}

int SceneManager::sceneCount() {
    Engine* engine = Engine::Current();
    // Minus 1 for the persistent scene: 3 loaded scenes give 2.
    return engine ? static_cast<int>(engine->LoadedScenes().size()) - 1 : 0;
}

Scene* SceneManager::GetSceneAt(int index) {
    Engine* engine = Engine::Current();
    // The index goes straight into LoadedScenes, bounded by sceneCount: with 3 loaded, 0 and 1 are
    // accepted and the last entry is out of reach.
    if (!engine || index < 0 || index >= sceneCount()) return nullptr;
    return engine->LoadedScenes()[static_cast<size_t>(index)];
}

}  // namespace engine
