#pragma once
// A scroll view: moves its content rectangle inside its view rectangle (the viewport, else its own
// rect) by drag, wheel, scrollbars or code, with elastic, clamped or free bounds and inertia.
//
// Bounds (in the view's local space): view = the view rect; content = the box around the content's
// world corners, grown to at least the view's size away from the content's pivot.
// Offset back into the view (movement types Elastic and Clamped), per allowed axis: x tests the left
// edge first (minOffset = view.min - content.min, used when < -0.001), then the right; y tests the
// top edge first (maxOffset = view.max - content.max, used when > 0.001), then the bottom.
// Late step, each frame (unscaled frame time dt), when not dragging and offset or velocity is set:
//   Elastic with an offset on an axis: spring step (Mathf::SmoothDamp) toward position + offset with
//     smoothing time `elasticity` (three times that right after a wheel scroll); speed below 1 → 0;
//   else with inertia: velocity *= decelerationRate ^ dt (below 1 → 0), position += velocity × dt;
//   else velocity = 0. Clamped then adds the remaining offset at once.
// While dragging with inertia the velocity follows the content: v += ((pos − prev) / dt − v) × clamp01(10 dt).
// onValueChanged(normalizedPosition) is raised once in a frame in which the content position or either
// bounds box changed (not for changes a layout rebuild makes).
// Drag: the content follows the pointer from where the drag began; past the bounds (Elastic) by
// RubberDelta(overshoot, viewSize) = (1 − 1 / (|o| × 0.55 / viewSize + 1)) × viewSize × sign(o).
// Wheel: delta (x, −y) × scrollSensitivity; a vertical-only view takes the larger wheel component
// on y (x as it is, y negated), a horizontal-only one on x (x as it is, y negated).
// normalizedPosition: 0 with the content's left / bottom edge at the view's, 1 with its right / top
// edge at the view's (not clamped); setting it moves the content only when it changes by > 0.01.
// ignoreDragInput: the drag operations stay callable but the event system does not deliver drags to
// this view (they go to whatever else under the pointer takes them), so it scrolls by wheel,
// scrollbars and code only.

#include "engine/Math.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IEventFilter,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
    KM_COMPONENT(ScrollRect)
    ScrollRect() = default;
    ~ScrollRect() override;

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    using ScrollRectEvent = Event<Vector2>;

    // --- settings
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* v);
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* s);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return horizontalScrollbarVisibility_; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility v);
    ScrollbarVisibility verticalScrollbarVisibility() const { return verticalScrollbarVisibility_; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility v);
    float horizontalScrollbarSpacing() const { return horizontalScrollbarSpacing_; }
    void SetHorizontalScrollbarSpacing(float v);
    float verticalScrollbarSpacing() const { return verticalScrollbarSpacing_; }
    void SetVerticalScrollbarSpacing(float v);
    ScrollRectEvent& onValueChanged() { return onValueChanged_; }
    void SetOnValueChanged(const ScrollRectEvent& e) { onValueChanged_ = e; }
    /// The event system delivers no drags to this view while set (see the top of this file).
    bool ignoreDragInput() const { return ignoreDragInput_; }
    void SetIgnoreDragInput(bool v) { ignoreDragInput_ = v; }

    // --- state
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity_ = {}; }
    bool IsActive() const override;

    // --- input (the drag operations work when called directly even with ignoreDragInput)
    void OnScroll(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    bool AcceptsEvent(EventKind kind) const override;

    // --- canvas element and layout roles
    void Rebuild(CanvasUpdate stage) override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// How far past the bounds a drag shows an overshoot of `overStretching`.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void LateUpdate() override;

    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    /// The correction that brings the content, moved by delta, back into the view.
    virtual Vector2 CalculateOffset(Vector2 delta) const;
    virtual void UpdateScrollbars(Vector2 offset);
    void UpdateBounds();
    void UpdatePrevData();
    void UpdateScrollbarVisibility();
    void SetDirty();
    void SetDirtyCaching();
    void EnsureLayoutHasRebuilt();
    /// The view rectangle (viewport, else the own rect), cached.
    RectTransform* viewRect() const;
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;

    static void AdjustBounds(const Bounds& viewBounds, Vector2 contentPivot, Vector3& contentSize, Vector3& contentPos);
    static Bounds InternalGetBounds(const Vector3 corners[4], const Matrix4x4& viewWorldToLocalMatrix);
    static Vector2 InternalCalculateOffset(const Bounds& viewBounds, const Bounds& contentBounds, bool horizontal,
                                           bool vertical, MovementType movementType, Vector2 delta);
    static void UpdateOneScrollbarVisibility(bool xScrollingNeeded, bool xAxisEnabled, ScrollbarVisibility visibility,
                                             Scrollbar* scrollbar);

    // Settings.
    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ScrollbarVisibility horizontalScrollbarVisibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility_ = ScrollbarVisibility::Permanent;
    float horizontalScrollbarSpacing_ = 0;
    float verticalScrollbarSpacing_ = 0;
    ScrollRectEvent onValueChanged_;
    bool ignoreDragInput_ = false;

    // Run-time state.
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Bounds contentBounds_;
    Bounds viewBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    bool hasRebuiltLayout_ = false;
    bool hSliderExpand_ = false;
    bool vSliderExpand_ = false;
    float hSliderHeight_ = 0;
    float vSliderWidth_ = 0;

private:
    void UpdateCachedData();
    void UpdateScrollbarLayout();
    Bounds GetBounds() const;
    void ListenTo(Scrollbar* s, int axis);
    void StopListening(Scrollbar* s);

    mutable Ref<RectTransform> viewRectCache_;
    Ref<RectTransform> horizontalScrollbarRect_;
    Ref<RectTransform> verticalScrollbarRect_;
    Ref<Scrollbar> listenedH_;
    Ref<Scrollbar> listenedV_;
    ListenerId listenerH_ = 0;
    ListenerId listenerV_ = 0;
};

KM_ENUM_JSON(ScrollRect::MovementType, {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
             {ScrollRect::MovementType::Elastic, "Elastic"}, {ScrollRect::MovementType::Clamped, "Clamped"})
KM_ENUM_JSON(ScrollRect::ScrollbarVisibility, {ScrollRect::ScrollbarVisibility::Permanent, "Permanent"},
             {ScrollRect::ScrollbarVisibility::AutoHide, "AutoHide"},
             {ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport, "AutoHideAndExpandViewport"})

}  // namespace engine
