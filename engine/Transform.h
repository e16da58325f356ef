#pragma once
// Position, rotation and scale in a parent/child hierarchy.
//
// Local values are stored; world values are derived through the parent chain:
//   world = parent.localToWorld * TRS(localPosition, localRotation, localScale)
//   rotation (world) = parent.rotation * localRotation
//   lossyScale = the scale part of localToWorld (exact unless a rotated parent is scaled unevenly)
// Euler angles are in degrees, with the convention of Quaternion::Euler (Z, then X, then Y).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform : public Component {
    KM_COMPONENT(Transform)
    Transform() = default;
    ~Transform() override;

    // --- local values
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);

    // --- world values
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return rotation().Inverse() * world; }
    Vector3 TransformVector(const Vector3& local) const { return localToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(const Vector3& world) const { return worldToLocalMatrix().MultiplyVector(world); }

    /// Rises whenever this transform's local placement (a rectangle's anchors and size included) or its
    /// parent changes. All transforms draw from one counter, so the largest stamp along a parent chain
    /// rises when anything on the chain changes, and `lastChangeStamp` when any transform changes.
    uint64_t changeStamp() const { return changeStamp_; }
    static uint64_t lastChangeStamp() { return stampCounter_; }
    /// The largest change stamp from this transform up to its root.
    uint64_t chainChangeStamp() const;

    // --- hierarchy
    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world placement is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    /// Child by name, or by a path "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    /// Moves this transform's place in the hierarchy and its local values to a replacement
    /// (used when a plain Transform becomes a RectTransform); this object is destroyed.
    void ReplaceWith(std::unique_ptr<Transform> replacement);

protected:
    /// Hooks for subclasses (rectangle transforms recompute from their parent).
    virtual void OnParentChanged() {}
    virtual void OnLocalChanged() {}
    virtual void OnChildrenChanged() {}
    /// Called when this object's activeInHierarchy flips (before its children are told).
    virtual void OnActiveInHierarchyChanged() {}
    /// Copies the hierarchy-independent local values from another transform of the same kind.
    virtual void CopyLocalFrom(const Transform& other);
    void MarkChanged() { changeStamp_ = ++stampCounter_; }

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    /// True while SetParent(..., true) runs the hooks, so a subclass can tell a re-parent that kept
    /// the world placement from one that kept the local values.
    bool reparentKeepsWorld_ = false;

private:
    friend class GameObject;
    friend class Engine;
    void AttachTo(Transform* parent, int index);
    void Detach();
    void NotifyHierarchyChanged();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t changeStamp_ = ++stampCounter_;
    static inline uint64_t stampCounter_ = 0;
};

}  // namespace engine
