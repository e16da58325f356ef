/*
 * Fills one requirement row by either of two routes, plain text or a localised key, and both end
 * in SetMarks.
 */
#include "level/widget/UIRequirementItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIRequirementItem, UIMonoBase, TransIconPos, TxtInfo, ObjComplete, ObjInComplete, StrInfo)

void UIRequirementItem::SetMarks(bool isComplete) {
    if (engine::GameObject* done = ObjComplete.Get()) done->SetActive(isComplete);
    if (engine::GameObject* notDone = ObjInComplete.Get()) notDone->SetActive(!isComplete);
}

void UIRequirementItem::SetInfo(const std::string& info, bool isComplete) {
    engine::Text* text = TxtInfo.Get();
    if (!text) return;
    text->SetText(info);
    SetMarks(isComplete);
}

void UIRequirementItem::SetDetailInfo(const std::string& key, const std::string& msg, bool isComplete) {
    LocalizeStringHandler* handler = StrInfo.Get();
    if (!handler) return;
    // The parameter shows only on a completed row; an unfinished row or an empty msg takes the
    // key's text with zero parameters.
    if (!msg.empty() && isComplete)
        handler->Init(1)->SetText(key, msg);
    else
        handler->Init(0)->SetText(key);
    SetMarks(isComplete);
}
