/*
 * Hands a pointer release to the base slider, then to a copy of the callback that outlives
 * unregistering mid-call.
 */
#include "framework/ui/SoundSlider.h"

KM_REGISTER_COMPONENT(SoundSlider, engine::Slider)

void SoundSlider::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Slider::OnPointerUp(eventData);
    if (mPointerUpEvent) {
        PointerUpCallback callback = mPointerUpEvent;  // the callback may unregister itself
        callback(eventData);
    }
}
