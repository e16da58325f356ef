/*
 * Fades the image on its own object between full alpha and 0.3 for as long as the component is
 * enabled, and removes that tween on disable.
 */
#include "meta/wheel/TurnTableFinalRewardLight.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"

KM_REGISTER_COMPONENT(TurnTableFinalRewardLight, UIMonoBase)

void TurnTableFinalRewardLight::OnEnable() {
    if (!mImgLight) mImgLight = gameObject()->GetComponent<engine::Image>();
    engine::Image* light = mImgLight.Get();
    if (!light) return;
    engine::Tween::KillByTarget(light);
    // Starts from full alpha again, since a killed fade can leave the image anywhere between 1 and
    // 0.3.
    light->SetColor({1, 1, 1, 1});
    engine::Tween::Fade(light, 0.3f, 0.9f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void TurnTableFinalRewardLight::OnDisable() {
    if (engine::Image* light = mImgLight.Get()) engine::Tween::KillByTarget(light);
}
