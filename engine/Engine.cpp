/*
 * Owns the scenes, game objects, frame hooks, routines and preferences of a run and drives them
 * one Tick at a time. Destruction goes in stages: Destroy queues an object, the immediate variants
 * run its callbacks and unlink it, and the graveyard keeps its memory until the tick ends, so a
 * callback still on the stack can return into it. The frame lists hold raw pointers and each
 * behaviour stores its own index in them, so slots are nulled during a frame and closed up later.
 * Shutdown tears everything down once and leaves the engine object readable for the exit code.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <ctime>

#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"

namespace engine {

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(std::move(options)) {
    if (current_) Log::Error("A second engine was created while one is running; the newest one is current");
    current_ = this;
    Time::Reset();
    Application::ResetQuit();
    persistentScene_ = CreateScene("DontDestroyOnLoad");
    activeScene_ = CreateScene("Untitled");
    if (!options_.dataDir.empty()) {
        std::filesystem::path dir = ResolveDataFolder(options_.dataDir);
        if (options_.logToFile && !dir.empty()) Log::SetFile(dir / "kettlemoor.log");
        if (!dir.empty()) prefs_ = PrefsStore::Open(dir);
    }
    // Reached without a data folder, or when it could not be resolved or opened; the preferences
    // then last only for this run.
    if (!prefs_) prefs_ = PrefsStore::OpenInMemory();
    Prefs::Install(prefs_.get());
}

Engine::~Engine() { Shutdown(); }

void Engine::Shutdown() {
    // The destructor calls this again after an explicit shutdown, so the second call must do
    // nothing.
    if (shutDown_) return;
    shutDown_ = true;
    routines_.Clear();
    for (Scene* scene : LoadedScenes()) {
        // Destroying a root changes the scene's root list, so the loop walks a copy whose
        // references turn null for roots destroyed along the way.
        std::vector<Ref<GameObject>> roots(scene->roots_.begin(), scene->roots_.end());
        for (auto& r : roots)
            if (r) DestroyObjectNow(r.Get());
    }
    // Objects that never reached a scene root list.
    while (!objects_.empty()) {
        // Goes up to the root so that a whole tree is destroyed together instead of one child out
        // of the middle.
        Transform* root = objects_.back()->transform()->root();
        DestroyObjectNow(root->gameObject());
    }
    // OnDisable and OnDestroy callbacks may have started routines since the first clear.
    routines_.Clear();
    EmptyGraveyard();
    if (prefs_) {
        // Committed after all objects are destroyed, so values written in their last callbacks are
        // included.
        prefs_->Commit();
        // A time still reported after the commit means that changes since then did not reach the
        // disk.
        if (const auto since = prefs_->UnsavedSince()) {
            progressLost_ = true;
            const std::time_t when = std::chrono::system_clock::to_time_t(*since);
            std::tm local{};
            localtime_r(&when, &local);
            char stamp[32];
            std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
            const std::string where = prefs_->File().empty() ? std::string() : " to " + prefs_->File().string();
            Log::Error(std::string("Prefs: progress made since ") + stamp + " was not saved" + where);
        }
    }
    // The global access is withdrawn before the store is freed, so it never points at a dead one.
    Prefs::Install(nullptr);
    prefs_.reset();
    // The log file is let go only after the error about lost progress could be written to it.
    if (options_.logToFile) Log::SetFile({});
    // Cleared last, because behaviour destructors look up the current engine; a newer engine that
    // took over stays current.
    if (current_ == this) current_ = nullptr;
}

// ---------------------------------------------------------------- frame

void Engine::Tick(float dt) {
    Time::Advance(dt);
    RunHooks(FramePhase::Input);
    RunStarts();
    RunUpdates(false);
    routines_.ResumeFrameWaits();
    RunUpdates(true);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animators);
    RunHooks(FramePhase::Draw);
    routines_.ResumeEndOfFrame();
    // Destruction steps may ask for more destruction; keep going until none is pending.
    while (!pendingDestroy_.empty()) {
        // Holding references lets an entry that was destroyed along with an earlier one in the
        // batch be skipped.
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy_);
        for (const Ref<Object>& r : batch)
            if (Object* o = r.Get()) DestroyImmediate(o);
    }
    RunHooks(FramePhase::EndOfFrame);
    // Commits after the end-of-frame hooks, so their writes are included; writes made during scene
    // activation wait for the next tick or the shutdown.
    if (prefs_) prefs_->Commit();
    RunHooks(FramePhase::SceneActivation);
    CompactLists();
    EmptyGraveyard();
}

void Engine::RunStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Ref<MonoBehaviour>> batch;
    // Behaviours enabled inside a Start call land in the emptied queue and start on the next tick.
    batch.swap(pendingStarts_);
    for (const Ref<MonoBehaviour>& ref : batch) {
        MonoBehaviour* b = ref.Get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->enableCalled_) continue;  // a disabled one is queued again when enabled
        b->started_ = true;
        // Join the frame lists before Start, so a behaviour destroyed inside Start is forgotten cleanly.
        b->updateIndex_ = static_cast<int>(updates_.size());
        updates_.push_back(b);
        b->lateIndex_ = static_cast<int>(lateUpdates_.size());
        lateUpdates_.push_back(b);
        b->Start();
    }
}

void Engine::RunUpdates(bool late) {
    std::vector<MonoBehaviour*>& list = late ? lateUpdates_ : updates_;
    // The count is fixed up front, so a behaviour that joins the list during the pass would wait
    // for the next one. The list does not shrink meanwhile, since only CompactLists resizes it
    // downwards.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        MonoBehaviour* b = list[i];
        if (!b || !b->enableCalled_) continue;
        if (late)
            b->LateUpdate();
        else
            b->Update();
        // The default step marks the behaviour as having none; drop it from the list.
        if (list[i] == b && (late ? b->noLateUpdate_ : b->noUpdate_)) {
            // Nulled rather than erased, so the indexes stored in the other behaviours stay right.
            // The two lists are separate: a behaviour with only Update leaves just the late list.
            list[i] = nullptr;
            (late ? b->lateIndex_ : b->updateIndex_) = -1;
            listsDirty_ = true;
        }
    }
}

void Engine::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    // Closes the gaps in place, keeps the order and renumbers. For example, [A, null, C] becomes
    // [A, C], and C's index goes from 2 to 1.
    auto compact = [](std::vector<MonoBehaviour*>& list, int MonoBehaviour::*index) {
        size_t out = 0;
        for (MonoBehaviour* b : list)
            if (b) {
                b->*index = static_cast<int>(out);
                list[out++] = b;
            }
        list.resize(out);
    };
    compact(updates_, &MonoBehaviour::updateIndex_);
    compact(lateUpdates_, &MonoBehaviour::lateIndex_);
}

void Engine::ForgetBehaviour(MonoBehaviour* b) {
    // An index of -1 makes a repeated call harmless, which matters because both the destruction
    // code and the behaviour's destructor call this.
    if (b->updateIndex_ >= 0) {
        updates_[static_cast<size_t>(b->updateIndex_)] = nullptr;
        b->updateIndex_ = -1;
        listsDirty_ = true;
    }
    if (b->lateIndex_ >= 0) {
        lateUpdates_[static_cast<size_t>(b->lateIndex_)] = nullptr;
        b->lateIndex_ = -1;
        listsDirty_ = true;
    }
}

void Engine::OnBehaviourEnabled(MonoBehaviour* b) {
    if (b->enableCalled_) return;
    b->enableCalled_ = true;
    // Enabling, disabling and enabling again before the first tick queues one entry: OnEnable runs
    // twice, Start once.
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        pendingStarts_.emplace_back(b);
    }
    b->OnEnable();
}

void Engine::OnBehaviourDisabled(MonoBehaviour* b) {
    // Keeps the callbacks paired: a behaviour that never got OnEnable gets no OnDisable, not even
    // on destruction. The flag drops before the callback, so a nested call returns here.
    if (!b->enableCalled_) return;
    b->enableCalled_ = false;
    b->OnDisable();
}

// ---------------------------------------------------------------- hooks

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    HookId id = nextHookId_++;
    hooks_.push_back(std::make_shared<Hook>(Hook{id, phase, std::move(hook)}));
    return id;
}

void Engine::RemoveHook(HookId id) {
    for (auto& h : hooks_)
        if (h->id == id) h->removed = true;
    // While hooks run, the entry is only marked, because erasing it would shift the indexes
    // RunHooks is walking; the outermost RunHooks removes it afterwards.
    if (hooksRunning_ == 0)
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const auto& h) { return h->removed; }),
                     hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
    ++hooksRunning_;
    // Rereads the size on each step and uses an index, since a hook may add hooks and make the
    // vector reallocate. One added for the same phase still runs in this pass.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i]->phase != phase || hooks_[i]->removed) continue;
        std::shared_ptr<Hook> hook = hooks_[i];
        hook->fn();
    }
    if (--hooksRunning_ == 0)
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const auto& h) { return h->removed; }),
                     hooks_.end());
}

// ---------------------------------------------------------------- scenes

Scene* Engine::CreateScene(const std::string& name) {
    // Each scene is allocated on its own, so Scene pointers stay valid when the vector grows.
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    return scenes_.back().get();
}

void Engine::UnloadScene(Scene* scene) {
    if (!scene || scene == persistentScene_) return;
    scene->loaded_ = false;
    std::vector<Ref<GameObject>> roots(scene->roots_.begin(), scene->roots_.end());
    for (auto& r : roots)
        if (r) DestroyObjectNow(r.Get());
    // Objects created by destruction steps into this scene go too.
    while (!scene->roots_.empty()) DestroyObjectNow(scene->roots_.back());
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (activeScene_ == scene) activeScene_ = nullptr;
    // Keeps the scene alive until the function returns, when neither an owned object nor
    // activeScene_ points at it any more.
    std::unique_ptr<Scene> doomed;
    if (it != scenes_.end()) {
        doomed = std::move(*it);
        scenes_.erase(it);
    }
    // Orphans (never rooted) that still point at the scene must not dangle.
    for (const auto& o : objects_)
        if (o->scene_ == scene) o->scene_ = nullptr;
    // The loop runs to the end, so the most recently created remaining scene becomes active; if
    // only the persistent one is left, there is no active scene.
    if (!activeScene_)
        for (const auto& s : scenes_)
            if (s.get() != persistentScene_) activeScene_ = s.get();
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s.get() != persistentScene_) out.push_back(s.get());
    // The persistent scene comes last, so Shutdown destroys its objects after those of the other
    // scenes.
    if (persistentScene_) out.push_back(persistentScene_);
    return out;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::Adopt(std::unique_ptr<GameObject> object) {
    object->ownerIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

void Engine::ReleaseOwned(GameObject* object) {
    size_t index = object->ownerIndex_;
    if (index >= objects_.size() || objects_[index].get() != object) return;
    // Swaps with the last entry to remove without shifting: releasing A from [A, B, C] leaves [C,
    // B], and C's stored index becomes 0.
    if (index != objects_.size() - 1) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->ownerIndex_ = index;
    }
    std::unique_ptr<GameObject> doomed = std::move(objects_.back());
    objects_.pop_back();
    for (const auto& c : doomed->components_) c->Retire();
    Bury(std::move(doomed));
}

void Engine::Bury(std::unique_ptr<Object> object) {
    if (!object) return;
    object->Retire();
    graveyard_.push_back(std::move(object));
}

void Engine::EmptyGraveyard() {
    // Destructors may bury more (a component's destructor never does, but be safe).
    while (!graveyard_.empty()) {
        // Destructors run on a local batch, so anything they bury goes into graveyard_ without
        // disturbing the vector being cleared.
        std::vector<std::unique_ptr<Object>> batch;
        batch.swap(graveyard_);
        batch.clear();
    }
}

void Engine::Destroy(Object* object) {
    // The flags make repeated requests in one frame count once. The object stays usable until Tick
    // drains the queue after the end-of-frame routines.
    if (!object || object->destroyRequested_ || object->destroying_) return;
    object->destroyRequested_ = true;
    pendingDestroy_.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

void Engine::RunDestructionSteps(GameObject* root) {
    // Pre-order list of the tree; steps run on a stable list while callbacks change the tree.
    std::vector<Ref<GameObject>> tree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Skips the subtree as well, because an object already being destroyed has its children
        // handled by that earlier call.
        if (go->destroying_) continue;
        go->destroying_ = true;
        go->destroyRequested_ = true;
        tree.emplace_back(go);
        // Children are pushed in reverse so that they pop in sibling order: for children A and B,
        // A's subtree is listed before B.
        for (auto it = go->transform_->children_.rbegin(); it != go->transform_->children_.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    auto forEachMono = [&tree](auto&& fn) {
        for (const Ref<GameObject>& go : tree) {
            if (!go) continue;
            // Callbacks may remove components, so each object's components are copied as
            // references before the first callback runs on it.
            std::vector<Ref<Component>> comps;
            for (const auto& c : go->components_) comps.emplace_back(c.get());
            for (const Ref<Component>& c : comps)
                if (auto* mono = c ? c->AsMonoBehaviour() : nullptr) fn(mono);
        }
    };
    // Two separate passes, so every behaviour listed here is disabled before the first OnDestroy
    // runs and may look at its neighbours.
    forEachMono([this](MonoBehaviour* m) {
        OnBehaviourDisabled(m);
        if (m->runningRoutines_ > 0) routines_.StopAllOf(m);
    });
    forEachMono([](MonoBehaviour* m) {
        if (m->awoken_ && !m->destroying_) {
            m->destroying_ = true;
            m->OnDestroy();
        }
    });
}

void Engine::DestroyObjectNow(GameObject* root) {
    // An OnDestroy that destroys its own object again ends here.
    if (!root || root->destroying_) return;
    Ref<GameObject> alive(root);
    RunDestructionSteps(root);
    // Children added by the steps above get their steps too, until the tree is stable.
    for (bool grew = true; grew && alive;) {
        // Each pass walks the whole tree again, since callbacks may add children to a part already
        // visited. The loop ends after a pass that finds nothing new.
        grew = false;
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            if (!go->destroying_) {
                RunDestructionSteps(go);
                grew = true;
            }
            for (Transform* child : go->transform_->children_) stack.push_back(child->gameObject());
        }
    }
    if (!alive) return;
    root->transform_->Detach();
    // Free bottom-up.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        order.push_back(go);
        for (Transform* child : go->transform_->children_) stack.push_back(child->gameObject());
    }
    // The list has each parent before its descendants, so walking it backwards releases children
    // first: root, B, A is released as A, B, root.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* go = *it;
        for (const auto& c : go->components_)
            if (auto* mono = c ? c->AsMonoBehaviour() : nullptr) ForgetBehaviour(mono);
        ReleaseOwned(go);
    }
}

void Engine::DestroyComponentNow(Component* component) {
    if (component->destroying_) return;
    GameObject* go = component->gameObject();
    // Refused because the destruction code follows an object's transform without checking it for
    // null.
    if (go && component == go->transform()) {
        Log::Error("Destroying the transform component is not permitted; destroy the GameObject instead");
        return;
    }
    component->destroying_ = true;
    component->destroyRequested_ = true;
    Ref<Component> alive(component);
    if (auto* mono = component->AsMonoBehaviour()) {
        OnBehaviourDisabled(mono);
        if (mono->runningRoutines_ > 0) routines_.StopAllOf(mono);
        // OnDisable may already have destroyed the owning object, so the reference is checked
        // again after each callback.
        if (alive && mono->awoken_) mono->OnDestroy();
        if (alive) ForgetBehaviour(mono);
    }
    if (!alive || !go) return;
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [component](const auto& c) { return c.get() == component; });
    if (it != comps.end()) {
        // Taken out of the object and buried rather than freed, as the component may be destroying
        // itself from one of its own methods.
        std::unique_ptr<Component> doomed = std::move(*it);
        comps.erase(it);
        Bury(std::move(doomed));
    }
}

void Engine::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects");
        return;
    }
    // A second call must not add the object to the persistent root list twice.
    if (go->scene() == persistentScene_) return;
    go->transform()->Detach();
    go->SetScene(persistentScene_);
    persistentScene_->roots_.push_back(go);
}

void Destroy(Object* object) {
    if (Engine* e = Engine::Current()) e->Destroy(object);
}
void DestroyImmediate(Object* object) {
    if (Engine* e = Engine::Current()) e->DestroyImmediate(object);
}
void DontDestroyOnLoad(Object* object) {
    if (Engine* e = Engine::Current()) e->DontDestroyOnLoad(object);
}

}  // namespace engine
