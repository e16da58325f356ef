/*
 * Stores each transform's local values and works out world values by walking up the parent chain
 * on every call, with no cache. Setters write a local value, stamp the change and then run the
 * subclass hook. Hierarchy edits go through Detach and AttachTo, which keep three things in step:
 * the parent pointer, the parent's child list and, for objects without a parent, the scene's root
 * list.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace engine {

// These properties load through the setters, so reading one also stamps the transform and runs its
// hook. Both rotation entries write localRotation_, so whichever is applied last wins.
KM_REGISTER_COMPONENT_FIELDS(
    Transform, Component,
    MakeProperty<Transform, Vector3>("localPosition", &Transform::localPosition, &Transform::SetLocalPosition),
    MakeProperty<Transform, Vector3>("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles),
    MakeProperty<Transform, Quaternion>("localRotation", &Transform::localRotation, &Transform::SetLocalRotation),
    MakeProperty<Transform, Vector3>("localScale", &Transform::localScale, &Transform::SetLocalScale))

Transform::~Transform() = default;

// ---------------------------------------------------------------- local values

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    // Stamped before the hook runs, so a subclass that reads the stamp there already sees the new
    // value.
    MarkChanged();
    OnLocalChanged();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = value;
    MarkChanged();
    OnLocalChanged();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    MarkChanged();
    OnLocalChanged();
}

// Runs no hooks: ReplaceWith calls this before the new transform is linked in, and notifies once
// at the end.
void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    MarkChanged();
}

// ---------------------------------------------------------------- world values

uint64_t Transform::chainChangeStamp() const {
    uint64_t stamp = changeStamp_;
    // With an own stamp of 7 and a parent stamped 12 the result is 12. A later change to either
    // draws a number above both, so comparing with a remembered result is enough to detect it.
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->changeStamp_);
    return stamp;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    // Converts with the parent's inverse matrix, not this transform's own, because localPosition_
    // is expressed in the parent's space.
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(world) : world);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    // Multiplies axis by axis and ignores rotation: a parent scale of (2, 1, 1) over a local (3,
    // 1, 1) gives (6, 1, 1).
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

// ---------------------------------------------------------------- hierarchy

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself. SetParent relies on
    // that to refuse making an object its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        list = &parent_->children_;
    } else if (Scene* scene = gameObject()->scene()) {
        const auto& r = scene->GetRootGameObjects();
        auto it = std::find(r.begin(), r.end(), gameObject());
        return it == r.end() ? 0 : static_cast<int>(it - r.begin());
    } else {
        return 0;
    }
    auto it = std::find(list->begin(), list->end(), this);
    return static_cast<int>(it - list->begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index is the item's place in the final list. Moving A to 3
    // in [A, B, C] leaves [B, C], clamps to 2 and gives [B, C, A]. SetAsLastSibling passes the
    // full count and depends on this.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveTo(parent_->children_, this, index);
        parent_->OnChildrenChanged();
    } else if (Scene* scene = gameObject()->scene()) {
        MoveTo(scene->roots_, gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : (gameObject()->scene() ? gameObject()->scene()->rootCount() : 0));
}

Transform* Transform::Find(std::string_view path) const {
    // An empty path returns this transform. For "a/b" the first child named "a" is entered and "b"
    // is sought below it; a later sibling also named "a" is not tried.
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name() == head) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::Detach() {
    GameObject* go = gameObject();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // The parent's hook sees the child list already without this transform, while parent_
        // still points to the old parent.
        parent_->OnChildrenChanged();
        parent_ = nullptr;
    } else if (Scene* scene = go->scene()) {
        auto& roots = scene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
}

void Transform::AttachTo(Transform* parent, int index) {
    GameObject* go = gameObject();
    if (parent) {
        parent_ = parent;
        index = std::clamp(index, 0, parent->childCount());
        parent->children_.insert(parent->children_.begin() + index, this);
        // The object takes its new parent's scene before the parent's hook runs. Without a parent
        // it keeps its current scene and goes to the end of that scene's roots, ignoring index.
        go->SetScene(parent->gameObject()->scene());
        parent->OnChildrenChanged();
    } else if (Scene* scene = go->scene()) {
        scene->roots_.push_back(go);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Transform.SetParent: \"" + gameObject()->name() + "\" cannot become a child of its own descendant");
        return;
    }
    // World values must be read before Detach, since they are derived through the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    AttachTo(parent, parent ? parent->childCount() : 0);
    if (worldPositionStays) {
        // Writes the fields directly instead of using the setters, so the hooks run once, from
        // NotifyHierarchyChanged, when all three values are final.
        localRotation_ = parent_ ? parent_->rotation().Inverse() * worldRot : worldRot;
        localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(worldPos) : worldPos;
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 becomes 3. Where the parent's scale is 0 no
        // local value could restore it, so the world scale is kept as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    reparentKeepsWorld_ = worldPositionStays;
    NotifyHierarchyChanged();
    reparentKeepsWorld_ = false;
    GameObject* go = gameObject();
    // A transform without a parent is treated as if its parent were active.
    go->UpdateActiveInHierarchy(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

void Transform::NotifyHierarchyChanged() {
    MarkChanged();
    OnParentChanged();
    OnLocalChanged();
}

// Each SetParent call removes the child from children_, which is what ends the loop. Children are
// taken from the back, so A, B, C join a scene's roots as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::ReplaceWith(std::unique_ptr<Transform> replacement) {
    GameObject* go = gameObject();
    Transform* r = replacement.get();
    r->gameObject_ = go;
    r->CopyLocalFrom(*this);
    r->parent_ = parent_;
    r->children_ = std::move(children_);
    for (Transform* child : r->children_) child->parent_ = r;
    // Swapping the pointer in place keeps the sibling index. A root needs no such step, because
    // the scene lists game objects rather than transforms.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), static_cast<Transform*>(this), r);
    go->transform_ = r;
    // UI elements sit on the UI layer.
    if (go->layer_ == LayerMask::Default && r->GetTypeInfo() && r->GetTypeInfo()->name == "RectTransform")
        go->layer_ = LayerMask::UI;
    auto& slot = go->components_.front();
    // Assigning to the slot while it still owned this object would destroy it in the middle of
    // this method, so ownership moves to a local first.
    std::unique_ptr<Transform> old(static_cast<Transform*>(slot.release()));
    slot = std::move(replacement);
    r->NotifyHierarchyChanged();
    // `old` (this) is freed on return; nothing below may touch members.
}

}  // namespace engine
