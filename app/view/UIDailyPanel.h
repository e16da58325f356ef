#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIDailyPanel" for `UIDaily` (Window root); its elements are bound in the template.
class UIDailyPanel : public UIMonoBase {
    KM_COMPONENT(UIDailyPanel)
    static constexpr const char* TypeFullName = "UIDailyPanel";

    LateRef<DailyItemListController> DailyItemListAgent;
    engine::Ref<LocalizeStringHandler> StrTitle;
};
