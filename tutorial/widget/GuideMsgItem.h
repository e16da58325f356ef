#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// A guide step's message box: it fades in, then types its text out.
class GuideMsgItem : public UIMonoBase {
    KM_COMPONENT(GuideMsgItem)
    static constexpr const char* TypeFullName = "GuideMsgItem";
    static constexpr float FadeTime = 0.2f;
    static constexpr float TypeTime = 1.0f;

    engine::Ref<engine::CanvasGroup> CanvasGroupAgent;
    engine::Ref<engine::Text> TxtMsg;

    void ShowMsg(engine::Vector2 anchorPos, const std::string& key);
    void HideMsg();
};
