/*
 * Scales a target down on press and back to its rest scale on release, with one tween handle
 * shared by both directions. Each step kills the running tween before starting the next, so two
 * never compete for the scale. Derived effects can put their own animation in the same handle,
 * which a press then stops.
 */
#include "app/widget/BtnTweenScale.h"

#include "app/audio/AudioManager.h"
#include "data/config/ConStr.h"
#include "engine/Log.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(BtnTweenScale, BtnTweenEffectBase, ScaleSize, TransScaleTarget)

void BtnTweenScale::Awake() {
    BtnTweenEffectBase::Awake();
    // Captures the rest scale before any press changes it; OnEnable and OnPressUp both return to
    // this value.
    if (engine::Transform* target = TransScaleTarget.Get()) mBaseTransScale = target->localScale();
}

void BtnTweenScale::OnEnable() {
    BtnTweenEffectBase::OnEnable();
    // A button hidden while held comes back unpressed, at rest.
    mTween.Kill();
    if (engine::Transform* target = TransScaleTarget.Get()) target->SetLocalScale(mBaseTransScale);
    mIsPressed = false;
}

void BtnTweenScale::OnPressDown() {
    // A second press before the release is ignored, so neither sound nor tween restarts.
    if (mIsPressed) return;
    OnPressDownBefore();
    mIsPressed = true;
    mTween.Kill();
    if (engine::Transform* target = TransScaleTarget.Get()) mTween = engine::Tween::Scale(target, ScaleSize, 0.1f);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectMusic(ConStr::BtnClick);
}

void BtnTweenScale::OnPressUp() {
    mTween.Kill();
    if (engine::Transform* target = TransScaleTarget.Get()) {
        engine::Ref<BtnTweenScale> self(this);
        // OnPressUpAfter hangs on this tween's completion, so it runs once the target is back at
        // rest, not at the moment of release. Without a target there is no tween and no such call.
        mTween = engine::Tween::Scale(target, mBaseTransScale, 0.1f).OnComplete([self] {
            if (BtnTweenScale* button = self.Get()) button->OnPressUpAfter();
        });
    }
    mIsPressed = false;
}

void BtnTweenScale::SetBaseTransScale(engine::Transform* baseTrans, const engine::Vector3& baseScale) {
    if (!baseTrans) {
        engine::Log::Error("没有获取到基础缩放对象");
        return;
    }
    // Only stores the pair; the given scale is not applied until the next release or enable.
    TransScaleTarget = baseTrans;
    mBaseTransScale = baseScale;
}

}  // namespace Kettlemoor
