#pragma once
// One row of a goal or failure-condition list in the level dialogs: a text and a done or not-done mark.

#include <string>

#include "app/localization/LocalizeStringHandler.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

class UIRequirementItem : public UIMonoBase {
    KM_COMPONENT(UIRequirementItem)
    static constexpr const char* TypeFullName = "UIRequirementItem";

    /// Where the goal dialog's icon flight starts.
    engine::Ref<engine::Transform> TransIconPos;
    engine::Ref<engine::Text> TxtInfo;
    engine::Ref<engine::GameObject> ObjComplete;
    engine::Ref<engine::GameObject> ObjInComplete;
    engine::Ref<LocalizeStringHandler> StrInfo;

    /// Plain text and the marks; nothing without TxtInfo.
    void SetInfo(const std::string& info, bool isComplete);
    /// The key's localised text, with msg as its one parameter only when msg is set and the row is done;
    /// then the marks. Nothing without StrInfo.
    void SetDetailInfo(const std::string& key, const std::string& msg, bool isComplete);

private:
    void SetMarks(bool isComplete);
};
