#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/ui/UIMonoBase.h"

/// The bar of a level-pass row: its fill is as wide as the value's share of the slider (less 10).
class PassCheckSlider : public UIMonoBase {
    KM_COMPONENT(PassCheckSlider)
    engine::Ref<engine::RectTransform> RT_SliderBar;

    float SliderValue() const { return mSliderValue; }
    /// Kept in [0, 1]; the fill follows, its height kept.
    void SetSliderValue(float value);
    /// The slider's own width less 10; 0 without a rectangle.
    float BarMaxSize();

private:
    float mSliderValue = 0;
};
