/*
 * Gives the main menu typed access to its template elements. The bottom bar controller is a late
 * reference because its class is only declared here. Each of the five entries has two localised
 * strings, one for the selected state and one for the unselected state; this class does not switch
 * between them.
 */
#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIMainMenuPanel" for `UIMainMenu` (TopWindow root); its elements are bound in the template.
class UIMainMenuPanel : public UIMonoBase {
    KM_COMPONENT(UIMainMenuPanel)
    static constexpr const char* TypeFullName = "UIMainMenuPanel";

    // Calling into the controller needs the complete class; code with only the declaration can
    // still test the reference or take it through component().
    LateRef<BottomBtnController> BottomController;
    engine::Ref<engine::Button> BtnDebug;
    engine::Ref<engine::Transform> TransBtnTask;
    // Selected and unselected are separate handlers, so a text change for an entry has to cover
    // both.
    engine::Ref<LocalizeStringHandler> StrRewardOnSelected;
    engine::Ref<LocalizeStringHandler> StrRewardUnSelected;
    engine::Ref<LocalizeStringHandler> StrDailyOnSelected;
    engine::Ref<LocalizeStringHandler> StrDailyUnSelected;
    engine::Ref<LocalizeStringHandler> StrCookingOnSelected;
    engine::Ref<LocalizeStringHandler> StrCookingUnSelected;
    engine::Ref<LocalizeStringHandler> StrTaskOnSelected;
    engine::Ref<LocalizeStringHandler> StrTaskUnSelected;
    engine::Ref<LocalizeStringHandler> StrConfigOnSelected;
    engine::Ref<LocalizeStringHandler> StrConfigUnSelected;
};
