#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UITaskPanel" for `UITask` (Window root); its elements are bound in the template.
class UITaskPanel : public UIMonoBase {
    KM_COMPONENT(UITaskPanel)
    static constexpr const char* TypeFullName = "UITaskPanel";

    LateRef<UIUnlockLevelTaskItem> UnlockLevelTaskItem;
    LateRef<TaskItemListController> TaskItemListAgent;
    engine::Ref<LocalizeStringHandler> StrTitle;
};
