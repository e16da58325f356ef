/*
 * Turns drags and track presses into a value between 0 and 1 and shows it through the handle's
 * anchors in its parent rect. Both kinds of input end in Set, which clamps, redraws and then
 * notifies. A drag needs OnBeginDrag first, because it stores the grab point in offset_ that each
 * later move subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(Scrollbar, Selectable, MakeField<Scrollbar>("handleRect", &Scrollbar::handleRect_),
                             MakeField<Scrollbar>("direction", &Scrollbar::direction_),
                             MakeField<Scrollbar>("value", &Scrollbar::value_),
                             MakeField<Scrollbar>("size", &Scrollbar::size_),
                             MakeField<Scrollbar>("numberOfSteps", &Scrollbar::numberOfSteps_),
                             MakeField<Scrollbar>("onValueChanged", &Scrollbar::onValueChanged_))

float Scrollbar::value() const {
    // value_ stays unsnapped; snapping happens on read. With 5 steps, 0.3 gives round(0.3 × 4) / 4
    // = 0.25. The test above 1 also keeps the divisor from being zero.
    float v = value_;
    if (numberOfSteps_ > 1)
        v = Mathf::Round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float input, bool sendCallback) {
    const float before = value();
    value_ = Mathf::Clamp01(input);
    // Snapped values are compared, so a move within one step (0.26 to 0.30 with 5 steps) stores
    // the raw value but neither redraws nor notifies.
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    s = Mathf::Clamp01(s);
    if (s == size_) return;
    size_ = s;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    numberOfSteps_ = n;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Scrollbar::container() const {
    RectTransform* h = handleRect_.Get();
    return h ? h->parentRectTransform() : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect_.Get();
    if (!h) return;
    Vector2 aMin{0, 0}, aMax{1, 1};
    // The handle travels only the part of the track it doesn't cover. Size 0.2 and value 0.25 give
    // movement 0.2: anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = Mathf::Clamp01(value()) * (1 - size_);
    const int a = axis();
    if (reverseValue()) {
        aMin[a] = 1 - movement - size_;
        aMax[a] = 1 - movement;
    } else {
        aMin[a] = movement;
        aMax[a] = movement + size_;
    }
    h->SetAnchorMin(aMin);
    h->SetAnchorMax(aMax);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    value_ = Mathf::Clamp01(value_);
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    offset_ = {};
    RectTransform* h = handleRect_.Get();
    Vector2 local;
    // The press position is used, not the current one, so the grabbed point stays under the
    // pointer. A press outside the handle leaves offset_ zero, which centres the handle on the
    // pointer.
    if (h &&
        RectTransformUtility::RectangleContainsScreenPoint(h, e.pointerPressRaycast.screenPosition,
                                                           e.enterEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.pointerPressRaycast.screenPosition,
                                                                 e.pressEventCamera(), local))
        offset_ = local - h->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* c = container();
    RectTransform* h = handleRect_.Get();
    if (!c || !h) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(c, e.position, e.pressEventCamera(), local)) return;
    const Rect cr = c->rect();
    const Vector2 centre = local - offset_ - cr.position();
    // rect size minus sizeDelta is the span the anchors give the handle; half of it leads from the
    // centre to the low edge. On a 200 wide track with size 0.2 and sizeDelta 0, a pointer at 100
    // gives corner 80, remaining 160 and t 0.5.
    const Vector2 corner = centre - (h->rect().size() - h->sizeDelta()) * 0.5f;
    const int a = axis();
    const float remaining = (a == 0 ? cr.width : cr.height) * (1 - size_);
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0) return;
    const float t = (a == 0 ? corner.x : corner.y) / remaining;
    Set(Mathf::Clamp01(reverseValue() ? 1 - t : t), true);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    RectTransform* h = handleRect_.Get();
    // A press on the handle must not page, or the handle would jump before a drag starts.
    if (!h || RectTransformUtility::RectangleContainsScreenPoint(h, e.position, e.enterEventCamera())) return;
    // A press on the track: one page toward the pointer.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, e.pressEventCamera(), local)) return;
    const int a = axis();
    const float axisCoordinate = a == 0 ? local.x : local.y;
    const float step = size_ > 0 ? size_ : 0.1f;
    const bool towardEnd = axisCoordinate >= 0;
    // With value 0.5 and size 0.2, a press to the right gives 0.7 for LeftToRight and 0.3 for
    // RightToLeft.
    Set(Mathf::Clamp01(reverseValue() == towardEnd ? value() - step : value() + step), true);
}

}  // namespace engine
