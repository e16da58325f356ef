/*
 * Moves a content rectangle behind a view rectangle in answer to drags, the wheel, scrollbars and
 * code. Input handlers place the content at once. LateUpdate then adds what takes time, the spring
 * back and the coasting, and reports changes to the scrollbars and listeners. Nearly all the
 * arithmetic rests on viewBounds_ and contentBounds_, both in the view's local space, so
 * UpdateBounds must run after anything moves and before an offset or normalized position is worked
 * out. The layout passes also resize the view to make room for scrollbars that hide themselves.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

// Ties each name to the field it fills. Running state such as velocity, drag flags and cached
// bounds is not listed, as it is rebuilt while the component works.
KM_REGISTER_COMPONENT_FIELDS(
    ScrollRect, UIBehaviour, MakeField<ScrollRect>("content", &ScrollRect::content_),
    MakeField<ScrollRect>("horizontal", &ScrollRect::horizontal_),
    MakeField<ScrollRect>("vertical", &ScrollRect::vertical_),
    MakeField<ScrollRect>("movementType", &ScrollRect::movementType_),
    MakeField<ScrollRect>("elasticity", &ScrollRect::elasticity_),
    MakeField<ScrollRect>("inertia", &ScrollRect::inertia_),
    MakeField<ScrollRect>("decelerationRate", &ScrollRect::decelerationRate_),
    MakeField<ScrollRect>("scrollSensitivity", &ScrollRect::scrollSensitivity_),
    MakeField<ScrollRect>("viewport", &ScrollRect::viewport_),
    MakeField<ScrollRect>("horizontalScrollbar", &ScrollRect::horizontalScrollbar_),
    MakeField<ScrollRect>("verticalScrollbar", &ScrollRect::verticalScrollbar_),
    MakeField<ScrollRect>("horizontalScrollbarVisibility", &ScrollRect::horizontalScrollbarVisibility_),
    MakeField<ScrollRect>("verticalScrollbarVisibility", &ScrollRect::verticalScrollbarVisibility_),
    MakeField<ScrollRect>("horizontalScrollbarSpacing", &ScrollRect::horizontalScrollbarSpacing_),
    MakeField<ScrollRect>("verticalScrollbarSpacing", &ScrollRect::verticalScrollbarSpacing_),
    MakeField<ScrollRect>("onValueChanged", &ScrollRect::onValueChanged_),
    MakeField<ScrollRect>("ignoreDragInput", &ScrollRect::ignoreDragInput_))

namespace {

/// Equal in the toolkit's sense: the squared distance is below 1e-10.
bool Same(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
bool Same(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }
bool Same(const Bounds& a, const Bounds& b) { return Same(a.center, b.center) && Same(a.extents, b.extents); }

// Converts a corner and size into a centre and half sizes, flat at z 0.
Bounds BoundsOfRect(const Rect& r) {
    return {{r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}, {r.width * 0.5f, r.height * 0.5f, 0}};
}

}  // namespace

ScrollRect::~ScrollRect() = default;

// ---------------------------------------------------------------- settings

void ScrollRect::SetViewport(RectTransform* v) {
    viewport_ = v;
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    // Detaches from the bar that was really listened to, not from the field. While the component
    // is disabled nothing is attached, and OnEnable attaches to whatever bar is set by then.
    if (isActiveAndEnabled()) StopListening(listenedH_.Get());
    horizontalScrollbar_ = s;
    if (isActiveAndEnabled()) ListenTo(s, 0);
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    if (isActiveAndEnabled()) StopListening(listenedV_.Get());
    verticalScrollbar_ = s;
    if (isActiveAndEnabled()) ListenTo(s, 1);
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility v) {
    horizontalScrollbarVisibility_ = v;
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility v) {
    verticalScrollbarVisibility_ = v;
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarSpacing(float v) {
    horizontalScrollbarSpacing_ = v;
    // Spacing changes no cached reference, so a layout mark is enough and the view cache stays.
    SetDirty();
}

void ScrollRect::SetVerticalScrollbarSpacing(float v) {
    verticalScrollbarSpacing_ = v;
    SetDirty();
}

void ScrollRect::ListenTo(Scrollbar* s, int axis) {
    if (!s) return;
    // The callback holds a Ref and tests it at each call, so it does nothing once the Ref yields
    // null.
    Ref<ScrollRect> self(this);
    const ListenerId id = s->onValueChanged().AddListener([self, axis](float v) {
        if (ScrollRect* r = self.Get()) r->SetNormalizedPosition(v, axis);
    });
    if (axis == 0) {
        listenedH_ = s;
        listenerH_ = id;
    } else {
        listenedV_ = s;
        listenerV_ = id;
    }
}

void ScrollRect::StopListening(Scrollbar* s) {
    if (!s) return;
    // The axes are tested one by one because a single bar may serve both. Clearing the reference
    // with the id makes a second call for the same bar harmless.
    if (s == listenedH_.Get()) {
        s->onValueChanged().RemoveListener(listenerH_);
        listenedH_.Reset();
        listenerH_ = 0;
    }
    if (s == listenedV_.Get()) {
        s->onValueChanged().RemoveListener(listenerV_);
        listenedV_.Reset();
        listenerV_ = 0;
    }
}

// Content is part of being active: the wheel and drag handlers use it without a null check once
// this has returned true.
bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && content_.Get() != nullptr; }

RectTransform* ScrollRect::viewRect() const {
    // Filled on first use, with this object's own rectangle standing in when no viewport is set.
    // SetDirtyCaching drops it so that a new viewport is picked up.
    if (!viewRectCache_) viewRectCache_ = viewport_ ? viewport_.Get() : rectTransform();
    return viewRectCache_.Get();
}

// The margin of 0.01 keeps rounding from making content of the view's own size look scrollable,
// which matters since UpdateBounds pads small content to exactly that size.
bool ScrollRect::hScrollingNeeded() const { return contentBounds_.size().x > viewBounds_.size().x + 0.01f; }
bool ScrollRect::vScrollingNeeded() const { return contentBounds_.size().y > viewBounds_.size().y + 0.01f; }

// ---------------------------------------------------------------- life cycle

void ScrollRect::OnEnable() {
    UIBehaviour::OnEnable();
    ListenTo(horizontalScrollbar_.Get(), 0);
    ListenTo(verticalScrollbar_.Get(), 1);
    // Asks for the Rebuild calls, whose PostLayout stage takes the first measurements and sets
    // hasRebuiltLayout_.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this, this);
    SetDirty();
}

void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    StopListening(listenedH_.Get());
    StopListening(listenedV_.Get());
    // Clearing the motion state keeps an interrupted drag or glide from going on at the next
    // enable, and hasRebuiltLayout_ makes positions wait for a new layout.
    dragging_ = false;
    scrolling_ = false;
    hasRebuiltLayout_ = false;
    velocity_ = {};
    // Marked directly rather than through SetDirty, which does nothing when IsActive is false.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

void ScrollRect::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this, this);
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    viewRectCache_.Reset();
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // Positions read before the first layout would rest on unmeasured rectangles, so a canvas
    // update is forced. During a layout rebuild this is skipped, as it would start an update
    // inside the running one.
    if (!hasRebuiltLayout_ && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::Rebuild(CanvasUpdate stage) {
    if (stage == CanvasUpdate::Prelayout) UpdateCachedData();
    if (stage == CanvasUpdate::PostLayout) {
        // The order matters: the scrollbars read the new bounds, and the snapshot comes last so
        // that LateUpdate compares against the state after layout.
        UpdateBounds();
        UpdateScrollbars({});
        UpdatePrevData();
        hasRebuiltLayout_ = true;
    }
}

// ---------------------------------------------------------------- bounds and offsets

void ScrollRect::AdjustBounds(const Bounds& viewBounds, Vector2 contentPivot, Vector3& contentSize,
                              Vector3& contentPos) {
    // Content smaller than the view is treated as if it filled it, growing away from its pivot.
    // With a view 100 high, content 40 high centred at 30 and pivot y 1, the excess is 60 and the
    // centre drops by 30 to 0. The box now runs from -50 to 50 and its top has stayed at 50.
    const Vector3 excess = viewBounds.size() - contentSize;
    if (excess.x > 0) {
        contentPos.x -= excess.x * (contentPivot.x - 0.5f);
        contentSize.x = viewBounds.size().x;
    }
    if (excess.y > 0) {
        contentPos.y -= excess.y * (contentPivot.y - 0.5f);
        contentSize.y = viewBounds.size().y;
    }
}

Bounds ScrollRect::InternalGetBounds(const Vector3 corners[4], const Matrix4x4& viewWorldToLocalMatrix) {
    // All four corners are converted before taking extremes, so turned or scaled content yields
    // the box that encloses it in view space.
    Vector3 lo = viewWorldToLocalMatrix.MultiplyPoint(corners[0]);
    Vector3 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vector3 p = viewWorldToLocalMatrix.MultiplyPoint(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds::FromMinMax(lo, hi);
}

Bounds ScrollRect::GetBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    return InternalGetBounds(corners, v->worldToLocalMatrix());
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = viewRect();
    // Both boxes are measured afresh, then the content box is padded. Without content the method
    // stops at the empty box from GetBounds.
    viewBounds_ = v ? BoundsOfRect(v->rect()) : Bounds{};
    contentBounds_ = GetBounds();
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector3 size = contentBounds_.size();
    Vector3 centre = contentBounds_.center;
    AdjustBounds(viewBounds_, c->pivot(), size, centre);
    contentBounds_ = {centre, size * 0.5f};
}

Vector2 ScrollRect::InternalCalculateOffset(const Bounds& viewBounds, const Bounds& contentBounds, bool horizontal,
                                            bool vertical, MovementType movementType, Vector2 delta) {
    // Finds the correction that brings the content back over the view after a move by delta; zero
    // means no gap. With a view from 0 to 100, content from -20 to 180 and a delta of 50, the left
    // edge lands at 30 and the offset is -30. Gaps within 0.001 are ignored, and a disabled axis
    // gets no correction.
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min{contentBounds.min().x, contentBounds.min().y};
    Vector2 max{contentBounds.max().x, contentBounds.max().y};
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds.max().x - max.x;
        const float minOffset = viewBounds.min().x - min.x;
        // If content narrower than the view leaves gaps on both sides, the left edge wins.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds.max().y - max.y;
        const float minOffset = viewBounds.min().y - min.y;
        // Here the top edge is tested first, so short content is held to the top.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    return InternalCalculateOffset(viewBounds_, contentBounds_, horizontal_, vertical_, movementType_, delta);
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    // Resistance grows with the pull, and the result approaches the view size without reaching it.
    // A pull of 100 on a view of 200 gives about 43. The sign of the pull is kept, and a view of
    // zero size is answered earlier to avoid dividing by it.
    const float d = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -d : d;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A disabled axis keeps its present coordinate whatever the caller computed. The bounds are
    // measured again after a real move, so later offsets start from the new place.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (!Same(position, current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content_.Get();
    // LateUpdate compares against this snapshot to detect change and also derives the drag speed
    // from prevPosition_.
    prevPosition_ = c ? c->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

// ---------------------------------------------------------------- the late step

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Unscaled time lets the list move on even when game time is slowed or stopped.
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0) {
        // During a drag OnDrag owns the position. Otherwise there is work only if the content is
        // out of bounds or still moving.
        if (!dragging_ && (!Same(offset, {}) || !Same(velocity_, {}))) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                    float speed = velocity_[axis];
                    // The spring aims at the position that cancels the offset. After a wheel turn
                    // it takes three times as long, so that it does not pull against further turns
                    // at full strength.
                    const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    const float from = c->anchoredPosition()[axis];
                    position[axis] = Mathf::SmoothDamp(from, from + offset[axis], speed, smoothTime, dt);
                    // Speeds below 1 are cut to zero, or the motion would fade without ever quite
                    // ending.
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // Raising the rate to dt makes the slowdown independent of frame length: at a
                    // rate of 0.25, a speed of 800 is 200 after one second, in one step or in
                    // many.
                    velocity_[axis] *= std::pow(decelerationRate_, dt);
                    if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                // The overshoot is taken out before the position is written, so clamped content is
                // not shown past its edge.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // prevPosition_ still holds the last snapshot here, so UpdatePrevData must stay below.
            // Blending smooths uneven pointer steps: with dt 0.02 the weight is 0.2, and a new
            // speed of 500 lifts 0 to 100. Holding the pointer still lets the speed sink again
            // before release.
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
        }
    }
    // Bars and listeners hear of a change just when bounds or position differ from the snapshot.
    // It is renewed after the listeners have run, so a move they make themselves is included in
    // it.
    if (!Same(viewBounds_, prevViewBounds_) || !Same(contentBounds_, prevContentBounds_) ||
        !Same(c->anchoredPosition(), prevPosition_)) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
    // A wheel turn marks just the time up to this step; the next turn sets the flag again.
    scrolling_ = false;
}

// ---------------------------------------------------------------- normalized position

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Content that fits leaves no range to divide by, so the answer is one end or the other.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    // The share of the hidden length that lies before the view: with a view from 0 to 100 and
    // content from -50 to 250, it is 50 / 200 = 0.25. Overstretched content can give values below
    // 0 or above 1.
    return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    // Measured from the lower edge, so 0 shows the content's bottom and 1 its top.
    return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() {
    const float x = horizontalNormalizedPosition();
    return {x, verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Reverses the reading above: with 200 hidden, a view starting at 0 and a value of 0.25, the
    // content's lower edge belongs at -50, and the local position shifts by the difference from
    // where that edge is now. The value is not clamped.
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vector3 local = c->localPosition();
    const float next = local[axis] + wantedMin - contentBounds_.min()[axis];
    // A request for the place the content already holds, within 0.01, changes nothing and so does
    // not stop a glide. A real jump clears the speed on its axis.
    if (std::fabs(local[axis] - next) > 0.01f) {
        local[axis] = next;
        c->SetLocalPosition(local);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

// ---------------------------------------------------------------- scrollbars

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.Get()) {
        const float cs = contentBounds_.size().x;
        // The handle shows the visible share and shrinks while the content is pulled past an edge:
        // a view of 100 over content of 400 gives 0.25, or 0.2 with an offset of 20. Empty content
        // gives a full handle.
        h->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / cs) : 1.0f);
        h->SetValue(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.Get()) {
        const float cs = contentBounds_.size().y;
        v->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / cs) : 1.0f);
        v->SetValue(verticalNormalizedPosition());
    }
}

// Serves either axis, despite the x in its parameter names. A permanent bar follows whether its
// axis is enabled, the others whether the content overflows.
void ScrollRect::UpdateOneScrollbarVisibility(bool xScrollingNeeded, bool xAxisEnabled, ScrollbarVisibility visibility,
                                              Scrollbar* scrollbar) {
    if (!scrollbar) return;
    GameObject* go = scrollbar->gameObject();
    const bool wanted = visibility == ScrollbarVisibility::Permanent ? xAxisEnabled : xScrollingNeeded;
    if (go->activeSelf() != wanted) go->SetActive(wanted);
}

void ScrollRect::UpdateScrollbarVisibility() {
    UpdateOneScrollbarVisibility(vScrollingNeeded(), vertical_, verticalScrollbarVisibility_, verticalScrollbar_.Get());
    UpdateOneScrollbarVisibility(hScrollingNeeded(), horizontal_, horizontalScrollbarVisibility_,
                                 horizontalScrollbar_.Get());
}

void ScrollRect::UpdateCachedData() {
    Transform* self = transform();
    horizontalScrollbarRect_ = horizontalScrollbar_ ? horizontalScrollbar_->rectTransform() : nullptr;
    verticalScrollbarRect_ = verticalScrollbar_ ? verticalScrollbar_->rectTransform() : nullptr;
    RectTransform* v = viewRect();
    // Making room for bars works by resizing the view inside this object, so the view and any bar
    // present must be direct children. A missing bar does not block the other one, and a view that
    // is this object itself rules it out.
    const bool viewIsChild = v && v->parent() == self;
    const bool hIsChild = !horizontalScrollbarRect_ || horizontalScrollbarRect_->parent() == self;
    const bool vIsChild = !verticalScrollbarRect_ || verticalScrollbarRect_->parent() == self;
    const bool all = viewIsChild && hIsChild && vIsChild;
    hSliderExpand_ = all && horizontalScrollbarRect_ &&
                     horizontalScrollbarVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
    vSliderExpand_ =
        all && verticalScrollbarRect_ && verticalScrollbarVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
    hSliderHeight_ = horizontalScrollbarRect_ ? horizontalScrollbarRect_->rect().height : 0;
    vSliderWidth_ = verticalScrollbarRect_ ? verticalScrollbarRect_->rect().width : 0;
}

// ---------------------------------------------------------------- layout passes

void ScrollRect::SetLayoutHorizontal() {
    UpdateCachedData();
    RectTransform* v = viewRect();
    if (!v) return;
    auto refresh = [&] {
        viewBounds_ = BoundsOfRect(v->rect());
        contentBounds_ = GetBounds();
    };
    if (hSliderExpand_ || vSliderExpand_) {
        // Starts from a view that fills this object, as if no bar were shown. With stretched
        // anchors the size delta is then simply the room taken away.
        v->SetAnchorMin({0, 0});
        v->SetAnchorMax({1, 1});
        v->SetSizeDelta({0, 0});
        v->SetAnchoredPosition({0, 0});
        LayoutRebuilder::ForceRebuildLayoutImmediate(content_.Get());
        refresh();
    }
    // A narrower view can reflow the content and make it taller, so the content is laid out again
    // before the horizontal bar is considered.
    if (vSliderExpand_ && vScrollingNeeded()) {
        v->SetSizeDelta({-(vSliderWidth_ + verticalScrollbarSpacing_), v->sizeDelta().y});
        LayoutRebuilder::ForceRebuildLayoutImmediate(content_.Get());
        refresh();
    }
    if (hSliderExpand_ && hScrollingNeeded()) {
        v->SetSizeDelta({v->sizeDelta().x, -(hSliderHeight_ + horizontalScrollbarSpacing_)});
        refresh();
    }
    // The horizontal bar may have taken height that the content needed. With a 100 by 100 view,
    // content 120 by 95 and bars of 10, the first check finds no vertical overflow, but the height
    // falls to 90 and 95 no longer fits. The zero width delta shows that no room was taken for the
    // vertical bar yet.
    if (vSliderExpand_ && vScrollingNeeded() && v->sizeDelta().x == 0 && v->sizeDelta().y < 0)
        v->SetSizeDelta({-(vSliderWidth_ + verticalScrollbarSpacing_), v->sizeDelta().y});
}

void ScrollRect::SetLayoutVertical() {
    // Uses the flags, bar sizes and bounds left by the horizontal pass, which therefore has to run
    // first.
    UpdateScrollbarLayout();
    if (RectTransform* v = viewRect()) viewBounds_ = BoundsOfRect(v->rect());
    contentBounds_ = GetBounds();
}

void ScrollRect::UpdateScrollbarLayout() {
    // Stretches the horizontal bar across the object and shortens it while the vertical bar is
    // needed, so that they do not meet in the corner. A bar 20 wide with spacing 2 takes off 22.
    // Its height and vertical placing are left alone.
    if (vSliderExpand_ && horizontalScrollbarRect_) {
        RectTransform* h = horizontalScrollbarRect_.Get();
        h->SetAnchorMin({0, h->anchorMin().y});
        h->SetAnchorMax({1, h->anchorMax().y});
        h->SetAnchoredPosition({0, h->anchoredPosition().y});
        h->SetSizeDelta({vScrollingNeeded() ? -(vSliderWidth_ + verticalScrollbarSpacing_) : 0, h->sizeDelta().y});
    }
    if (hSliderExpand_ && verticalScrollbarRect_) {
        RectTransform* vs = verticalScrollbarRect_.Get();
        vs->SetAnchorMin({vs->anchorMin().x, 0});
        vs->SetAnchorMax({vs->anchorMax().x, 1});
        vs->SetAnchoredPosition({vs->anchoredPosition().x, 0});
        vs->SetSizeDelta({vs->sizeDelta().x, hScrollingNeeded() ? -(hSliderHeight_ + horizontalScrollbarSpacing_) : 0});
    }
}

// ---------------------------------------------------------------- input

bool ScrollRect::AcceptsEvent(EventKind kind) const {
    // Ignoring drag input turns away just the three drag events; the wheel still scrolls.
    if (!ignoreDragInput_) return true;
    return kind != EventKind::BeginDrag && kind != EventKind::Drag && kind != EventKind::EndDrag;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // a positive wheel turn moves the content down
    // With one axis enabled, the stronger of the two movements drives it, so a plain wheel can
    // scroll a horizontal list: a turn of (0, 3) becomes (-3, 0).
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (e.IsScrolling()) scrolling_ = true;
    RectTransform* c = content_.Get();
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity_;
    // Clamped content is corrected here at once, while elastic content may overshoot and is
    // brought back by LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Pressing on gliding content stops it, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive()) return;
    UpdateBounds();
    // The conversion's result is not checked, so the cursor start has a defined value whether or
    // not the view's plane is hit.
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                             pointerStartLocalCursor_);
    // OnDrag works from this fixed start and not from the previous event, so rounding does not
    // build up over a long drag.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // The speed gathered during the drag is kept, and LateUpdate carries the glide or spring back
    // on from it.
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive()) return;
    Vector2 local;
    // When the pointer cannot be placed on the view's plane, the content stays where the last
    // event put it.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Adding the offset puts the content exactly at its edge; elastic movement then gives part of
    // the pull back. On a view of 200, a drag 100 too far has an offset of -100, returns to the
    // edge and ends about 43 beyond it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

}  // namespace engine
