/*
 * Declares the press feedback component: the scaled target, the resting scale and the running
 * tween, driven by paired press-down and press-up calls once Init has supplied the target.
 */
#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "framework/base/MonoBase.h"

/// Press feedback of a station: its visual grows a little while pressed.
class ContentCheck : public MonoBase {
    KM_COMPONENT(ContentCheck)

    float ScaleSize = 1.1f;
    engine::Ref<engine::Transform> TransScaleTarget;

    void Init(engine::Transform* scaleTarget);
    void OnPressDown();
    void OnPressUp();
    void ShowCheck() {}
    void HideCheck() {}
    void HideCheckImmediately() {}
    void OnPressDownBefore() {}
    void OnPressUpAfter() {}
    bool IsPressed() const { return mIsPressed; }

protected:
    void OnEnable() override;

private:
    // Scale that each release returns to; it stays at 1 until Init reads the target's own scale.
    engine::Vector3 mBaseScale{1, 1, 1};
    engine::Tween mScaleTween;
    bool mIsPressed = false;
};
