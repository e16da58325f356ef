/*
 * Places a UI item through RectTransCached, at once or by a tween.
 */
#include "framework/ui/UIItemBase.h"

void UIItemBase::SetPos(const engine::Vector3& uiPos) {
    if (engine::RectTransform* rt = RectTransCached()) rt->SetLocalPosition(uiPos);
}

engine::Tween UIItemBase::SetPosLerp(const engine::Vector3& uiPos, float time, engine::Ease ease,
                                     std::function<void()> callback) {
    engine::RectTransform* rt = RectTransCached();
    // With no rectangle transform no tween starts, so callback never runs and the caller gets a
    // default-constructed handle.
    if (!rt) return {};
    engine::Tween t = engine::Tween::LocalMove(rt, uiPos, time, false).SetEase(ease);
    if (callback) t.OnComplete(std::move(callback));
    return t;
}
