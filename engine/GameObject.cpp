/*
 * Creates scene objects, attaches their components, and keeps the cached activeInHierarchy_ flag
 * in step with the ancestors. The engine owns the objects and an object owns its components, so
 * the pointers returned here are borrowed. Awake runs as a component reaches an active object that
 * is not being built; otherwise it waits for UpdateActiveInHierarchy or FinishBuild. Callbacks can
 * destroy what is being walked, so the life-cycle walks go over Ref handles. The finders search
 * the loaded scenes and return active objects only.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace engine {

// The transform must not be null. It becomes the first entry of components_, and transform_ is a
// plain pointer to it, taken before the move.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) {
    SetName(std::move(name));
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("GameObject::Create: no engine is running");
        return nullptr;
    }
    if (!transform) transform = std::make_unique<Transform>();
    // UI elements sit on the UI layer.
    const bool isUi = transform->GetTypeInfo() && transform->GetTypeInfo()->name == "RectTransform";
    GameObject* go = engine->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform))));
    if (parent) {
        // Inside a tree under construction the child must wait too, or its components would run
        // Awake as they are attached.
        go->building_ = parent->gameObject()->building_;
        go->transform_->AttachTo(parent, parent->childCount());
        go->SetScene(parent->gameObject()->scene_);
        // Copied directly, without UpdateActiveInHierarchy: only the transform is attached yet.
        // Under an inactive parent activeSelf_ stays true while activeInHierarchy_ becomes false.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        go->transform_->NotifyHierarchyChanged();  // rectangle transforms place themselves in the parent
    } else {
        Scene* scene = engine->activeScene();
        go->scene_ = scene;
        if (scene) scene->roots_.push_back(go);
    }
    if (isUi) go->layer_ = LayerMask::UI;
    return go;
}

// ---------------------------------------------------------------- components

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Awake runs before this returns, unless the object is inactive (its first activation runs it)
    // or still being built (FinishBuild does). The raw pointer may dangle afterwards, so only the
    // handle is tested.
    if (activeInHierarchy_ && !building_) {
        Ref<Component> alive(raw);
        RunAwake(raw);
        if (!alive) return nullptr;  // Awake destroyed it (a duplicate singleton, say)
    }
    return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) {
        Log::Error("AddComponent: unknown component type \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return info->add(*this);
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) return nullptr;
    for (const auto& c : components_) {
        for (const TypeInfo* t = c->GetTypeInfo(); t; t = t->base)
            if (t == info) return c.get();
    }
    return nullptr;
}

void GameObject::RunAwake(Component* component) {
    auto* mono = component ? component->AsMonoBehaviour() : nullptr;
    if (!mono || mono->awoken_) return;
    Ref<MonoBehaviour> alive(mono);
    // Set before the call, so an activation triggered from inside Awake cannot run Awake a second
    // time.
    mono->awoken_ = true;
    mono->Awake();
    // Awake may have destroyed, disabled or deactivated the behaviour; a disabled one has had its
    // Awake but is not reported as enabled.
    if (alive && mono->enabled() && activeInHierarchy_) Engine::Current()->OnBehaviourEnabled(mono);
}

// ---------------------------------------------------------------- activation

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* parent = transform_->parent();
    UpdateActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Unchanged means the whole subtree is already right. For a child with activeSelf_ false, a
    // parent switching on gives true && false = false, so the walk stops there.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    transform_->OnActiveInHierarchyChanged();
    if (building_) {
        for (Transform* child : transform_->children_) child->gameObject()->UpdateActiveInHierarchy(now);
        return;
    }
    Engine* engine = Engine::Current();
    Ref<GameObject> self(this);
    // Callbacks may add, remove or destroy anything: walk stable snapshots of handles.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components_.size());
    for (const auto& c : components_) snapshot.emplace_back(c.get());
    for (const Ref<Component>& ref : snapshot) {
        auto* mono = ref ? ref->AsMonoBehaviour() : nullptr;
        // A callback may switch the object back, and that nested call has then handled the
        // components itself, so the rest of this pass is skipped.
        if (!mono || !self || activeInHierarchy_ != now) continue;
        if (now) {
            if (!mono->awoken_)
                RunAwake(mono);
            else if (mono->enabled())
                engine->OnBehaviourEnabled(mono);
        } else {
            engine->OnBehaviourDisabled(mono);
            if (mono->runningRoutines_ > 0) engine->routines().StopAllOf(mono);
        }
    }
    if (!self || activeInHierarchy_ != now) return;
    // Children are given the current flag rather than now, since a sibling's callback may have
    // changed it meanwhile.
    std::vector<Ref<Transform>> children(transform_->children_.begin(), transform_->children_.end());
    for (const Ref<Transform>& child : children)
        if (child && self) child->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::FinishBuild() {
    if (!building_) return;
    // Clear the flag for the whole tree first, so objects made by Awake start normally.
    std::vector<GameObject*> order;
    // Children are pushed in reverse so they pop in order: for children A (with child A1) and B
    // the order is this, A, A1, B, and parents get Awake before their children.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->building_ = false;
        order.push_back(go);
        for (auto it = go->transform_->children_.rbegin(); it != go->transform_->children_.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    std::vector<Ref<GameObject>> refs(order.begin(), order.end());
    for (const Ref<GameObject>& go : refs) {
        // Inactive objects are passed over with Awake still owed; UpdateActiveInHierarchy runs it
        // when they first become active.
        if (!go || !go->activeInHierarchy_) continue;
        std::vector<Ref<Component>> snapshot;
        for (const auto& c : go->components_) snapshot.emplace_back(c.get());
        for (const Ref<Component>& c : snapshot)
            if (c && go && go->activeInHierarchy_) go->RunAwake(c.Get());
    }
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children_) child->gameObject()->SetScene(scene);
}

// ---------------------------------------------------------------- finding

namespace {
// Matches the root by name and hands the rest to Transform::Find: for "a/b/c" the root must be
// named a and is asked for "b/c".
GameObject* FindByPath(Transform* root, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    if (root->gameObject()->name() != head) return nullptr;
    if (slash == std::string_view::npos) return root->gameObject();
    Transform* t = root->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

GameObject* FindByName(GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* child : go->transform()->children())
        if (GameObject* found = FindByName(child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    std::string_view path = nameOrPath;
    // A leading slash still counts as a path: "/a" becomes "a" and matches root objects only,
    // whereas plain "a" searches every level.
    if (isPath && path.front() == '/') path.remove_prefix(1);
    for (Scene* scene : engine->LoadedScenes())
        for (GameObject* root : scene->roots_) {
            GameObject* found = isPath ? FindByPath(root->transform_, path) : FindByName(root, nameOrPath);
            // FindByPath does not check activity itself, so an inactive match is dropped here and
            // the next root is tried.
            if (found && found->activeInHierarchy_) return found;
        }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    std::vector<GameObject*> stack;
    for (Scene* scene : engine->LoadedScenes())
        for (GameObject* root : scene->roots_) {
            stack.push_back(root);
            while (!stack.empty()) {
                GameObject* go = stack.back();
                stack.pop_back();
                if (!go->activeInHierarchy_) continue;
                if (go->tag_ == tag) return go;
                for (auto it = go->transform_->children_.rbegin(); it != go->transform_->children_.rend(); ++it)
                    stack.push_back((*it)->gameObject());
            }
        }
    return nullptr;
}

}  // namespace engine
