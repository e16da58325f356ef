/*
 * Switches a mark between its hard and normal objects, with key and number, and hides it, running
 * the caller's callback afterwards.
 */
#include "meta/map/point/RankItem.h"

#include <string>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(RankItem, engine::MonoBehaviour, NormalColor, HardColor, ObjNormal, ObjHard, ObjKey, TxtLevel)

void RankItem::Show(bool isHardLevel, bool hasKey, int level) {
    MonoBase::Show();
    if (ObjHard) ObjHard->SetActive(isHardLevel);
    if (ObjNormal) ObjNormal->SetActive(!isHardLevel);
    if (ObjKey) ObjKey->SetActive(hasKey);
    if (TxtLevel) TxtLevel->SetText(std::to_string(level));
}

void RankItem::Hide(std::function<void()> callback) {
    mHideCallback = std::move(callback);
    if (!mHideCallback) {
        MonoBase::Hide();
        return;
    }
    engine::Log::Info("TODO: 展示 RankItem 动画效果");
    OnHideOver();
}

void RankItem::OnHideOver() {
    MonoBase::Hide();
    if (std::function<void()> callback = std::move(mHideCallback)) {
        // Cleared before the call, because a moved-from function has no defined content and the
        // callback may itself call Hide and store a new one.
        mHideCallback = nullptr;
        callback();
    }
}
