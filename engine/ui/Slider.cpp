/*
 * Turns presses and drags into a clamped number and shows it through the anchors of a fill rect
 * and a handle rect. The setters and pointer input meet in Set, which clamps, stores, redraws and
 * then notifies; the pointer arrives there as a 0..1 fraction computed by UpdateDrag. A press
 * comes before its drag because it records the grab offset that the drag subtracts.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(Slider, Selectable, MakeField<Slider>("fillRect", &Slider::fillRect_),
                             MakeField<Slider>("handleRect", &Slider::handleRect_),
                             MakeField<Slider>("direction", &Slider::direction_),
                             MakeField<Slider>("minValue", &Slider::minValue_),
                             MakeField<Slider>("maxValue", &Slider::maxValue_),
                             MakeField<Slider>("wholeNumbers", &Slider::wholeNumbers_),
                             MakeField<Slider>("value", &Slider::value_),
                             MakeField<Slider>("onValueChanged", &Slider::onValueChanged_))

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::ClampValue(float input) const {
    // Clamping comes first, then rounding: with whole numbers in 0..10, 12.3 becomes 10 and 7.6
    // becomes 8.
    float v = Mathf::Clamp(input, minValue_, maxValue_);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below, so it reads as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::Clamp01((value() - minValue_) / (maxValue_ - minValue_));
}

// Maps the fraction back to the range, so 0.25 in 10..50 sets 20, and notifies listeners through
// SetValue.
void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(v)); }

void Slider::Set(float input, bool sendCallback) {
    const float v = ClampValue(input);
    // Compared after clamping, so pushing past an end that is already reached neither redraws nor
    // notifies.
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    // Invoked last, so listeners see the new value and anchors already in place.
    if (sendCallback) onValueChanged_.Invoke(v);
}

void Slider::SetMinValue(float v) {
    if (v == minValue_) return;
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value survives the new limit, yet its fraction has moved: 5 in
    // 0..10 sits at 0.5, but at 0.375 once the minimum is 2.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == maxValue_) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (v == wholeNumbers_) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A Filled image keeps its full rect and shows the fraction by itself; otherwise the rect
        // is cut. At 0.25, LeftToRight gives anchors 0..0.25 and RightToLeft 0.75..1 on the x
        // axis.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reverseValue()) {
            aMin[a] = 1 - n;
        } else {
            aMax[a] = n;
        }
        fill->SetAnchorMin(aMin);
        fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        // Equal anchors on the slide axis pin the handle to one point; the other axis stays
        // stretched over 0..1.
        aMin[a] = aMax[a] = reverseValue() ? 1 - n : n;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Written directly rather than through Set, so bringing a stored value into range does not
    // call listeners.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e, Camera* cam) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* fill = fillRect_.Get();
    // The fraction is measured over the parent that the anchors refer to, with the handle's parent
    // preferred.
    RectTransform* area = handle ? handle->parentRectTransform() : fill ? fill->parentRectTransform() : nullptr;
    if (!area) return;
    const int a = axis();
    const Rect r = area->rect();
    if (r.size()[a] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, cam, local)) return;
    local -= r.position();
    const float v = Mathf::Clamp01((local - offset_)[a] / r.size()[a]);
    SetNormalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    offset_ = {};
    RectTransform* handle = handleRect_.Get();
    Vector2 local;
    // A press on the handle only records where it was grabbed, so the value does not jump; a press
    // elsewhere keeps a zero offset and moves the value at once.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.pointerPressRaycast.screenPosition,
                                                                     e.enterEventCamera())) {
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.pointerPressRaycast.screenPosition,
                                                                     e.pressEventCamera(), local))
            offset_ = local;
    } else {
        UpdateDrag(e, e.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) UpdateDrag(e, e.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
