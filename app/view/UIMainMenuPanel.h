#pragma once

#include "app/view/LateComponents.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIMainMenuPanel" for `UIMainMenu` (TopWindow root); its elements are bound in the template.
class UIMainMenuPanel : public UIMonoBase {
    KM_COMPONENT(UIMainMenuPanel)
    static constexpr const char* TypeFullName = "UIMainMenuPanel";

    LateRef<BottomBtnController> BottomController;
    engine::Ref<engine::Button> BtnDebug;
    engine::Ref<engine::Transform> TransBtnTask;
    LateRef<LocalizeStringHandler> StrRewardOnSelected;
    LateRef<LocalizeStringHandler> StrRewardUnSelected;
    LateRef<LocalizeStringHandler> StrDailyOnSelected;
    LateRef<LocalizeStringHandler> StrDailyUnSelected;
    LateRef<LocalizeStringHandler> StrCookingOnSelected;
    LateRef<LocalizeStringHandler> StrCookingUnSelected;
    LateRef<LocalizeStringHandler> StrTaskOnSelected;
    LateRef<LocalizeStringHandler> StrTaskUnSelected;
    LateRef<LocalizeStringHandler> StrConfigOnSelected;
    LateRef<LocalizeStringHandler> StrConfigUnSelected;
};
