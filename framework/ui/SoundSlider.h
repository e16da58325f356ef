#pragma once
// A slider that also reports the release of the pointer (the settings window's volume sliders).
// Without a registered callback it behaves exactly as the toolkit's slider.

#include <functional>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"

class SoundSlider : public engine::Slider {
    KM_COMPONENT(SoundSlider)
    SoundSlider() = default;

    using PointerUpCallback = std::function<void(engine::PointerEventData&)>;

    /// Stores the callback, replacing any earlier one.
    void RegisterPointerUpEvent(PointerUpCallback callback) { mPointerUpEvent = std::move(callback); }
    void UnRegisterPointerUpEvent() { mPointerUpEvent = nullptr; }

    /// The slider's own release handling, then the callback.
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    PointerUpCallback mPointerUpEvent;
};
