/*
 * Shows a guide message by fading its box in and then typing the text out, and hides it again.
 * Both methods kill running tweens first, so an earlier message cannot go on writing over a newer
 * one.
 */
#include "tutorial/widget/GuideMsgItem.h"

#include "app/localization/LocalizationSystem.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"

KM_REGISTER_COMPONENT(GuideMsgItem, UIMonoBase, CanvasGroupAgent, TxtMsg)

void GuideMsgItem::ShowMsg(engine::Vector2 anchorPos, const std::string& key) {
    if (engine::RectTransform* rect = RectTransCached()) rect->SetAnchoredPosition(anchorPos);
    Show();
    LocalizationSystem* localization = LocalizationSystem::Instance();
    // A key with no translation is shown as it is.
    std::string text = localization ? localization->SetStringLocalization(key).value_or(key) : key;
    engine::CanvasGroup* group = CanvasGroupAgent.Get();
    engine::Ref<engine::Text> txt = TxtMsg;
    // Holds the text through a Ref and looks it up again, since it runs only after the fade.
    auto type = [txt, text] {
        engine::Text* t = txt.Get();
        if (!t) return;
        engine::Tween::KillByTarget(t);
        t->SetText("");
        engine::Tween::TextReveal(t, text, TypeTime).SetEase(engine::Ease::Linear);
    };
    if (engine::Text* t = txt.Get()) {
        engine::Tween::KillByTarget(t);
        t->SetText("");
    }
    // With nothing to fade, typing starts at once.
    if (!group) {
        type();
        return;
    }
    engine::Tween::KillByTarget(group);
    group->SetAlpha(0);
    engine::Tween::Fade(group, 1, FadeTime).SetEase(engine::Ease::Linear).OnComplete(type);
}

void GuideMsgItem::HideMsg() {
    if (engine::CanvasGroup* group = CanvasGroupAgent.Get()) {
        engine::Tween::KillByTarget(group);
        group->SetAlpha(0);
    }
    if (engine::Text* t = TxtMsg.Get()) {
        engine::Tween::KillByTarget(t);
        t->SetText("");
    }
    Hide();
}
