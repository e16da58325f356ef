/*
 * Turns a value into the width of the fill bar.
 */
#include "meta/pass/PassCheckSlider.h"

#include <algorithm>

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(PassCheckSlider, UIMonoBase, RT_SliderBar)

float PassCheckSlider::BarMaxSize() {
    engine::RectTransform* rect = RectTransCached();
    return rect ? rect->rect().width - 10 : 0;
}

void PassCheckSlider::SetSliderValue(float value) {
    // On a slider 410 wide, 0.5 gives a fill of 200, and 1.5 is held at 1 and gives 400.
    mSliderValue = std::clamp(value, 0.0f, 1.0f);
    if (engine::RectTransform* bar = RT_SliderBar.Get())
        bar->SetSizeDelta({BarMaxSize() * mSliderValue, bar->sizeDelta().y});
}
