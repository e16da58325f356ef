/*
 * Bobs the guide finger for as long as it is enabled, starting from the position Awake saved.
 */
#include "tutorial/widget/GuideFingerItem.h"

#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"

KM_REGISTER_COMPONENT(GuideFingerItem, UIMonoBase, TransFinger)

void GuideFingerItem::Awake() {
    if (engine::Transform* t = TransFinger.Get()) mBaseFingerPos = t->localPosition();
}

void GuideFingerItem::OnEnable() {
    UIMonoBase::OnEnable();
    engine::Transform* t = TransFinger.Get();
    if (!t) return;
    engine::Tween::KillByTarget(t);
    // A bob stopped halfway leaves the hand off its base; without this reset the next one would
    // swing over a shorter path.
    t->SetLocalPosition(mBaseFingerPos);
    engine::Tween::LocalMove(t, engine::Vector3(0, 0, 0), BobTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void GuideFingerItem::OnDisable() {
    if (engine::Transform* t = TransFinger.Get()) engine::Tween::KillByTarget(t);
    UIMonoBase::OnDisable();
}
