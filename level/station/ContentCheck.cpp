/*
 * Runs the press feedback of a station as two short scale tweens on one target. Init records the
 * target's resting scale, OnPressDown tweens away from it and OnPressUp tweens back, with the
 * pressed flag making repeated calls harmless.
 */
#include "level/station/ContentCheck.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(ContentCheck, MonoBase, ScaleSize, TransScaleTarget)

void ContentCheck::Init(engine::Transform* scaleTarget) {
    TransScaleTarget = scaleTarget;
    if (scaleTarget) mBaseScale = scaleTarget->localScale();
}

void ContentCheck::OnPressDown() {
    if (mIsPressed) return;
    mIsPressed = true;
    // A release tween may still be running, so it is killed and the scale put back to rest; each
    // press then starts from the same size.
    mScaleTween.Kill();
    if (!TransScaleTarget) return;
    TransScaleTarget->SetLocalScale(mBaseScale);
    mScaleTween = engine::Tween::Scale(TransScaleTarget.Get(), engine::Vector3(ScaleSize, ScaleSize, ScaleSize), 0.1f)
                      .SetEase(engine::Ease::OutQuad);
}

void ContentCheck::OnPressUp() {
    if (!mIsPressed) return;
    mScaleTween.Kill();
    if (TransScaleTarget)
        mScaleTween = engine::Tween::Scale(TransScaleTarget.Get(), mBaseScale, 0.1f).SetEase(engine::Ease::OutQuad);
    mIsPressed = false;
}

// Re-enabling snaps to the resting scale without a tween, so a press cut short by disabling leaves
// no trace.
void ContentCheck::OnEnable() {
    mScaleTween.Kill();
    if (TransScaleTarget) TransScaleTarget->SetLocalScale(mBaseScale);
    mIsPressed = false;
}
