#pragma once
// A transform with a rectangle placed relative to its parent's rectangle (UI elements).
//
// Notation (all 2D, per axis; P is the parent's rect in the parent's local space, see `rect`):
//   aMin, aMax  anchorMin, anchorMax (fractions of P)        p   pivot (fraction of own rect)
//   sd          sizeDelta                                     ap  anchoredPosition
//
//   size           = P.size * (aMax - aMin) + sd
//   rect           = (x, y, width, height) = (-p * size, size)   own local space, origin at the pivot
//   anchor ref     = P.min + P.size * (aMin + (aMax - aMin) * p) the point the pivot is placed from
//   localPosition  = anchor ref + ap      (z is kept; anchoredPosition3D = (ap, localPosition.z))
//   offsetMin      = ap - sd * p          the rect's min corner minus the anchors' min corner
//   offsetMax      = ap + sd * (1 - p)    the rect's max corner minus the anchors' max corner
// A rectangle whose parent is not a rectangle (a root, or under a plain transform) takes
// P = (0, 0, 0, 0): its size is sd and its anchor ref is the parent's origin.
//
// anchoredPosition is the stored truth for x and y: changing anchors, pivot, or the parent's rect
// keeps it and moves localPosition; setting localPosition (or the world position) derives it.
// Re-parenting with worldPositionStays keeps the world position (ap derived again); without it keeps
// ap, sd, anchors and pivot (as a new child placed in its new parent). A plain transform that becomes
// a rectangle takes its local x, y as its anchored position (a template's object starts at ap 0).
//
// Corners, in the order bottom-left, top-left, top-right, bottom-right:
//   local  (rect.xMin, rect.yMin), (rect.xMin, rect.yMax), (rect.xMax, rect.yMax), (rect.xMax, rect.yMin), z 0
//   world  the local corners through localToWorldMatrix

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Transform.h"

namespace engine {

class UIBehaviour;
struct ILayoutElement;
struct ILayoutController;
struct ILayoutGroup;
struct ILayoutIgnorer;
struct ICanvasRaycastFilter;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class GraphicRaycaster;
class MaskBase;

/// The UI behaviours of one object by role, cached until the UI state changes.
struct UIComponentCache {
    uint64_t version = 0;
    const uint64_t* versionSource = nullptr;  // the UI state's version (lives as long as the engine)
    /// The instance ids of the object's components it was read from, in order: ids are never reused,
    /// so the same ids mean the same components and the lists below still hold.
    std::vector<int> componentIds;
    std::vector<UIBehaviour*> behaviours;
    std::vector<std::pair<UIBehaviour*, ILayoutElement*>> elements;
    /// Self controllers (size fitters) first, then the others.
    std::vector<std::pair<UIBehaviour*, ILayoutController*>> controllers;
    std::vector<std::pair<UIBehaviour*, ILayoutGroup*>> groups;
    std::vector<std::pair<UIBehaviour*, ILayoutIgnorer*>> ignorers;
    std::vector<std::pair<UIBehaviour*, ICanvasRaycastFilter*>> raycastFilters;
    /// The first canvas on the object (enabled or not).
    Canvas* canvas = nullptr;
    // The first of each kind the canvas walks and the root placement ask for (enabled or not), and how
    // many there are: with more than one, the caller looks through `behaviours` itself.
    int canvasCount = 0;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    MaskBase* mask = nullptr;
    CanvasScaler* scaler = nullptr;
    int scalerCount = 0;
    GraphicRaycaster* raycaster = nullptr;
    int raycasterCount = 0;
};

class RectTransform : public Transform {
    KM_COMPONENT(RectTransform)
    RectTransform() = default;
    ~RectTransform() override;

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // --- placement
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
    void SetOffsetMax(Vector2 value);

    /// The rectangle in local space (origin at the pivot).
    Rect rect() const;
    /// Size of the rectangle (rect().size()); kept current as anything it depends on changes.
    Vector2 size() const { return placedSize_; }
    /// The parent's rect when the parent is a rectangle, else (0, 0, 0, 0).
    Rect parentRect() const;
    /// The parent when it is a rectangle transform.
    RectTransform* parentRectTransform() const;

    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    /// Makes the size along one axis `size` without moving the anchors (changes sizeDelta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors both anchors of the axis to one parent edge and places the rect `inset` from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Placement is always current; kept for code written against engines that defer it.
    void ForceUpdateRectTransforms() {}

    /// This object's UI behaviours by role (for the layout and event code).
    const UIComponentCache& uiComponents() const;

protected:
    void OnParentChanged() override;
    void OnLocalChanged() override;
    void OnChildrenChanged() override;
    void OnActiveInHierarchyChanged() override;
    void CopyLocalFrom(const Transform& other) override;

private:
    Vector2 AnchorReference() const;
    Vector2 ComputeSize() const;
    /// localPosition.xy = anchor reference + anchoredPosition.
    void ApplyAnchoredPosition();
    /// After anything that may change size or pivot: moves the child rectangles and tells the
    /// object's UI behaviours when the size changed (`force` re-places the children regardless).
    void GeometryChanged(bool force = false);
    void NotifyDimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 lastLocalXY_{0.0f, 0.0f};  // localPosition.xy as last placed, to see outside changes
    Vector2 placedSize_{100.0f, 100.0f};
    Vector2 placedPivot_{0.5f, 0.5f};
    mutable UIComponentCache cache_;
    mutable const Transform* parentSeen_ = nullptr;  // the parent parentRect_ was looked up for
    mutable RectTransform* parentRect_ = nullptr;
};

/// The transform as a rectangle transform, or null (cheaper than a dynamic_cast for the common cases).
namespace detail {
inline const TypeInfo* const kRectTransformType = RectTransform::StaticType();
inline const TypeInfo* const kTransformType = Transform::StaticType();
}  // namespace detail

inline RectTransform* AsRectTransform(Transform* t) {
    if (!t) return nullptr;
    const TypeInfo* type = t->GetTypeInfo();
    if (type == detail::kRectTransformType && type) return static_cast<RectTransform*>(t);
    if (type == detail::kTransformType && type) return nullptr;
    return dynamic_cast<RectTransform*>(t);
}

/// Axis-indexed access for layout code (0 = x, 1 = y).
inline RectTransform::Axis AxisOf(int axis) {
    return axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
}

}  // namespace engine
