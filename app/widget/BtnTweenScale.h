#pragma once
// Press feedback: the target shrinks to ScaleSize while the button is held (with the click sound) and
// springs back on release.

#include "app/widget/BtnTweenEffectBase.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace Kettlemoor {

class BtnTweenScale : public BtnTweenEffectBase {
    KM_COMPONENT(BtnTweenScale)
    BtnTweenScale() = default;

    /// The pressed scale.
    float ScaleSize = 0.9f;
    /// What is scaled.
    engine::Ref<engine::Transform> TransScaleTarget;

    /// Chooses the scaled part and its rest scale at run time; logs an error for a null transform.
    void SetBaseTransScale(engine::Transform* baseTrans, const engine::Vector3& baseScale);

    bool IsPressed() const { return mIsPressed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnPressDown() override;
    void OnPressUp() override;

    engine::Vector3 mBaseTransScale{1, 1, 1};
    engine::Tween mTween;
    bool mIsPressed = false;
};

}  // namespace Kettlemoor
