/*
 * Keeps each rectangle's local position and stored size in step with its anchors, pivot, sizeDelta
 * and parent. A setter stores its value, ApplyAnchoredPosition places this object, and
 * GeometryChanged settles the size and carries the change down to child rectangles. OnLocalChanged
 * works the other way and derives anchoredPosition from a position set directly. The object's UI
 * behaviours are also sorted by role into a cache that is checked against the UI system's version.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

// The values are registered as getter and setter pairs, so writing one by name runs the same
// placement code as a direct call.
KM_REGISTER_COMPONENT_FIELDS(
    RectTransform, Transform,
    MakeProperty<RectTransform, Vector2>("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin),
    MakeProperty<RectTransform, Vector2>("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax),
    MakeProperty<RectTransform, Vector2>("pivot", &RectTransform::pivot, &RectTransform::SetPivot),
    MakeProperty<RectTransform, Vector2>("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta),
    MakeProperty<RectTransform, Vector2>("anchoredPosition", &RectTransform::anchoredPosition,
                                         &RectTransform::SetAnchoredPosition))

RectTransform::~RectTransform() { UISystem::Changed(); }

// ---------------------------------------------------------------- geometry

RectTransform* RectTransform::parentRectTransform() const {
    Transform* p = parent();
    // The type lookup is repeated only when the parent pointer differs from the one last seen, as
    // this is asked for on nearly every placement step.
    if (p != parentSeen_ || !p) {
        parentSeen_ = p;
        parentRect_ = AsRectTransform(p);
    }
    return parentRect_;
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

// With a parent 800 wide, anchors 0 and 1 and sizeDelta -20, the width is 780; with equal anchors
// it is sizeDelta alone. The parent's stored size is read, so the parent has to be settled first.
Vector2 RectTransform::ComputeSize() const {
    const RectTransform* p = parentRectTransform();
    const Vector2 ps = p ? p->size() : Vector2{};
    return Vector2::Scale(ps, anchorMax_ - anchorMin_) + sizeDelta_;
}

// Uses the size stored by GeometryChanged instead of walking up the parents. Size 100 with pivot
// 0.5 spans -50 to 50.
Rect RectTransform::rect() const {
    const Vector2 s = placedSize_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// For a parent 800 wide with pivot 0.5, its rect starts at -400. Anchors 0 and 0.5 with an own
// pivot of 0.5 give the fraction 0.25, so the reference is -400 + 200 = -200.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRectTransform();
    if (!p) return {};
    const Rect pr = p->rect();
    const Vector2 frac = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.position() + Vector2::Scale(pr.size(), frac);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    corners[0] = {x0, y0, 0};
    corners[1] = {x0, y1, 0};
    corners[2] = {x1, y1, 0};
    corners[3] = {x1, y0, 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(corners[i]);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    std::array<Vector3, 4> c;
    GetLocalCorners(c.data());
    return c;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c;
    GetWorldCorners(c.data());
    return c;
}

// The returned cache is refilled in place when it is out of date, so callers that run other
// behaviours while looping must fetch it again at each step and not hold iterators.
const UIComponentCache& RectTransform::uiComponents() const {
    if (cache_.versionSource && *cache_.versionSource == cache_.version) return cache_;
    UISystem* ui = UISystem::Get();
    const uint64_t* source = ui ? ui->versionPointer() : nullptr;
    if (source && cache_.versionSource == source && *source == cache_.version) return cache_;
    // The UI state changes whenever anything is shown or hidden; what is read here changes only with
    // this object's components, so an unchanged set is taken as it is, without the type checks.
    const auto& components = gameObject()->components();
    if (source && cache_.versionSource == source && cache_.componentIds.size() == components.size() &&
        std::equal(components.begin(), components.end(), cache_.componentIds.begin(),
                   [](const auto& c, int id) { return c && c->GetInstanceID() == id; })) {
        // Taking over the new version lets the next call return at the first check.
        cache_.version = *source;
        return cache_;
    }
    cache_ = UIComponentCache{};
    // Without a UI system the source stays null, no check above can succeed, and the lists are
    // rebuilt on each call.
    cache_.versionSource = source;
    cache_.version = source ? *source : 0;
    cache_.componentIds.reserve(components.size());
    for (const auto& c : components) cache_.componentIds.push_back(c ? c->GetInstanceID() : 0);
    // Other controllers wait here so that self controllers come first whatever the component
    // order; they are appended after the loop.
    std::vector<std::pair<UIBehaviour*, ILayoutController*>> others;
    for (const auto& c : components) {
        auto* ub = dynamic_cast<UIBehaviour*>(c.get());
        if (!ub) continue;
        cache_.behaviours.push_back(ub);
        if (auto* e = dynamic_cast<ILayoutElement*>(ub)) cache_.elements.emplace_back(ub, e);
        // A self controller is also an ILayoutController, so the narrower type is tested first and
        // each behaviour is listed once.
        if (auto* s = dynamic_cast<ILayoutSelfController*>(ub))
            cache_.controllers.emplace_back(ub, s);
        else if (auto* l = dynamic_cast<ILayoutController*>(ub))
            others.emplace_back(ub, l);
        if (auto* g = dynamic_cast<ILayoutGroup*>(ub)) cache_.groups.emplace_back(ub, g);
        if (auto* i = dynamic_cast<ILayoutIgnorer*>(ub)) cache_.ignorers.emplace_back(ub, i);
        if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(ub)) cache_.raycastFilters.emplace_back(ub, f);
        if (auto* cv = dynamic_cast<Canvas*>(ub)) {
            if (!cache_.canvas) cache_.canvas = cv;
            ++cache_.canvasCount;
        }
        if (!cache_.group) cache_.group = dynamic_cast<CanvasGroup*>(ub);
        if (!cache_.graphic) cache_.graphic = dynamic_cast<Graphic*>(ub);
        if (!cache_.mask) cache_.mask = dynamic_cast<MaskBase*>(ub);
        if (auto* sc = dynamic_cast<CanvasScaler*>(ub)) {
            if (!cache_.scaler) cache_.scaler = sc;
            ++cache_.scalerCount;
        }
        if (auto* gr = dynamic_cast<GraphicRaycaster*>(ub)) {
            if (!cache_.raycaster) cache_.raycaster = gr;
            ++cache_.raycasterCount;
        }
    }
    cache_.controllers.insert(cache_.controllers.end(), others.begin(), others.end());
    return cache_;
}

// ---------------------------------------------------------------- setters

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == anchorMin_) return;
    anchorMin_ = value;
    // The object is placed before GeometryChanged runs, so behaviours notified from there read a
    // localPosition that fits the new anchors.
    ApplyAnchoredPosition();
    GeometryChanged();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == anchorMax_) return;
    anchorMax_ = value;
    ApplyAnchoredPosition();
    GeometryChanged();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot_) return;
    // anchoredPosition is kept, so the rectangle itself shifts: with equal anchors and width 100,
    // going from pivot 0.5 to 0 moves it right by 50.
    pivot_ = value;
    ApplyAnchoredPosition();
    GeometryChanged();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    // sizeDelta has no part in the anchor reference, so localPosition stays and only the change
    // mark is needed.
    MarkChanged();
    GeometryChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Size and pivot are untouched, so the children keep their local positions and GeometryChanged
    // is not needed.
    anchoredPosition_ = value;
    ApplyAnchoredPosition();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    anchoredPosition_ = {value.x, value.y};
    localPosition_.z = value.z;
    ApplyAnchoredPosition();
}

// Moves the min corner and leaves the max corner in place. With sizeDelta 100, pivot 0.5 and
// anchoredPosition 0, going from -50 to -30 gives d = 20, sizeDelta 80 and anchoredPosition 10;
// offsetMax is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 d = value - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
    ApplyAnchoredPosition();
    GeometryChanged();
}

// The mirror case: from 50 to 70 with the same start gives sizeDelta 120 and anchoredPosition 10,
// so offsetMin stays 10 - 60 = -50.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 d = value - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::Scale(d, pivot_);
    ApplyAnchoredPosition();
    GeometryChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const int i = static_cast<int>(axis);
    const RectTransform* p = parentRectTransform();
    const Vector2 ps = p ? p->size() : Vector2{};
    Vector2 sd = sizeDelta_;
    // Solves the size formula for sizeDelta: a width of 300 under a parent 800 wide with anchors 0
    // and 1 needs 300 - 800 = -500.
    sd[i] = value - ps[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    // Both anchors now coincide on this axis, so sizeDelta is the size itself.
    sizeDelta_[i] = value;
    // The pivot is placed so that the near edge lies at the inset. For Right with inset 10, size
    // 100 and pivot 0.5 this gives -60, and the right edge ends at -60 + 50 = -10 from the
    // parent's edge.
    anchoredPosition_[i] = end ? -inset - value * (1.0f - pivot_[i]) : inset + value * pivot_[i];
    ApplyAnchoredPosition();
    GeometryChanged();
}

// ---------------------------------------------------------------- keeping localPosition in step

void RectTransform::ApplyAnchoredPosition() {
    const Vector2 ref = AnchorReference();
    localPosition_.x = ref.x + anchoredPosition_.x;
    localPosition_.y = ref.y + anchoredPosition_.y;
    // Recording the placed position lets OnLocalChanged recognise it as its own and leave
    // anchoredPosition exactly as stored.
    lastLocalXY_ = {localPosition_.x, localPosition_.y};
    MarkChanged();
}

void RectTransform::OnLocalChanged() {
    const Vector2 xy{localPosition_.x, localPosition_.y};
    // A change of z alone, or a position written by ApplyAnchoredPosition, ends here.
    if (xy == lastLocalXY_) return;
    anchoredPosition_ = xy - AnchorReference();
    lastLocalXY_ = xy;
}

void RectTransform::OnParentChanged() {
    if (reparentKeepsWorld_) {
        const Vector2 xy{localPosition_.x, localPosition_.y};
        // localPosition is the value to keep in this case, so anchoredPosition is derived again
        // from the new parent's anchor reference.
        anchoredPosition_ = xy - AnchorReference();
        lastLocalXY_ = xy;
    } else {
        ApplyAnchoredPosition();
    }
    UISystem::Changed();
    // Forced, so the child rectangles are placed again even when size and pivot came out the same.
    // The behaviours hear of the new parent only after this.
    GeometryChanged(true);
    for (const auto& c : gameObject()->components())
        if (auto* ui = dynamic_cast<UIBehaviour*>(c.get())) ui->OnTransformParentChanged();
}

// Works down the tree and stops at each rectangle whose size and pivot are unchanged; one with
// equal anchors keeps its sizeDelta size, so its own children are not visited. A changed pivot
// counts because it shifts the rect the children are anchored in.
void RectTransform::GeometryChanged(bool force) {
    const Vector2 s = ComputeSize();
    const bool sizeChanged = s != placedSize_;
    if (!force && !sizeChanged && pivot_ == placedPivot_) return;
    // Stored before the loop because the children read this size and pivot through their parent
    // when they compute their own.
    placedSize_ = s;
    placedPivot_ = pivot_;
    for (Transform* child : children())
        if (auto* rt = AsRectTransform(child)) {
            rt->ApplyAnchoredPosition();
            rt->GeometryChanged();
        }
    // Sent after the loop, so listeners find the child rectangles already placed, and resized
    // descendants are notified before their ancestors.
    if (sizeChanged) NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() {
    if (!gameObject()) return;
    // A listener may add or remove behaviours (the cache is then rebuilt); go by index.
    for (size_t i = 0; i < uiComponents().behaviours.size(); ++i)
        uiComponents().behaviours[i]->OnRectTransformDimensionsChange();
}

void RectTransform::OnChildrenChanged() {
    UISystem::Changed();
    for (size_t i = 0; i < uiComponents().behaviours.size(); ++i)
        uiComponents().behaviours[i]->OnTransformChildrenChanged();
}

void RectTransform::OnActiveInHierarchyChanged() {
    UISystem::Changed();
    // A child shown or hidden changes its parent's layout.
    if (RectTransform* p = parentRectTransform()) {
        // The parent is marked because its group arranges this object. An inactive parent takes no
        // part in layout, so no mark is made for it.
        if (p->gameObject()->activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(p);
    }
}

void RectTransform::CopyLocalFrom(const Transform& other) {
    Transform::CopyLocalFrom(other);
    if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        sizeDelta_ = r->sizeDelta_;
        anchoredPosition_ = r->anchoredPosition_;
    } else {
        anchoredPosition_ = {localPosition_.x, localPosition_.y};
    }
    // The copied position counts as already placed, so a later OnLocalChanged does not derive
    // anchoredPosition from it again.
    lastLocalXY_ = {localPosition_.x, localPosition_.y};
}

}  // namespace engine
