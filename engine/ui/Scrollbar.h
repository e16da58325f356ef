#pragma once
// A scrollbar: a handle sliding in its parent rect. value 0..1 places the handle (0 at the start
// of `direction`), size 0..1 is the handle's share of the track; with numberOfSteps > 1 the value
// snaps to that many positions. Dragging the handle sets the value; a press on the track outside
// the handle moves one handle size toward the pointer.

#include "engine/ui/EnumJson.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    KM_COMPONENT(Scrollbar)
    Scrollbar() = default;

    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = Event<float>;

    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    /// The value (snapped to the steps).
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int n);
    ScrollEvent& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    virtual void Set(float input, bool sendCallback);
    void UpdateVisuals();
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

private:
    RectTransform* container() const;
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    ScrollEvent onValueChanged_;
    Vector2 offset_;
};

KM_ENUM_JSON(Scrollbar::Direction, {Scrollbar::Direction::LeftToRight, "LeftToRight"},
             {Scrollbar::Direction::RightToLeft, "RightToLeft"}, {Scrollbar::Direction::BottomToTop, "BottomToTop"},
             {Scrollbar::Direction::TopToBottom, "TopToBottom"})

}  // namespace engine
