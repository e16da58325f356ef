#pragma once
// A slider: value between minValue and maxValue (whole numbers when asked) shown by a fill rect
// (stretched from the start to the value, or a Filled image's fill amount) and a handle placed at the
// value. A press on the slider or a drag sets the value from the pointer; OnPointerUp and the other
// pointer handlers may be overridden.

#include "engine/ui/EnumJson.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    KM_COMPONENT(Slider)
    Slider() = default;

    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = Event<float>;

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    SliderEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }
    virtual void Set(float input, bool sendCallback);
    void UpdateVisuals();
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

private:
    float ClampValue(float input) const;
    bool MayDrag(const PointerEventData& e) const;
    void UpdateDrag(const PointerEventData& e, Camera* cam);

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SliderEvent onValueChanged_;
    Vector2 offset_;
};

KM_ENUM_JSON(Slider::Direction, {Slider::Direction::LeftToRight, "LeftToRight"},
             {Slider::Direction::RightToLeft, "RightToLeft"}, {Slider::Direction::BottomToTop, "BottomToTop"},
             {Slider::Direction::TopToBottom, "TopToBottom"})

}  // namespace engine
