#include "app/widget/BtnTweenScaleYoyo.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(BtnTweenScaleYoyo, BtnTweenScale)

void BtnTweenScaleYoyo::OnEnable() {
    BtnTweenScale::OnEnable();
    Breathe();
}

void BtnTweenScaleYoyo::OnPressUpAfter() { Breathe(); }

void BtnTweenScaleYoyo::Breathe() {
    engine::Transform* own = transform();
    engine::Tween::KillByTarget(own);
    own->SetLocalScale({0.9f, 0.9f, 0.9f});
    // The breathing is the running tween, so a press stops it and the release starts it again.
    mTween =
        engine::Tween::Scale(own, 1.0f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Kettlemoor
