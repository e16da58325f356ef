#pragma once

#include "app/localization/LocalizeSpriteHandler.h"
#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIPassCheckPanel" for `UIPassCheck` (Window root); its elements are bound in the template.
class UIPassCheckPanel : public UIMonoBase {
    KM_COMPONENT(UIPassCheckPanel)
    static constexpr const char* TypeFullName = "UIPassCheckPanel";

    engine::Ref<engine::Text> TxtLevel;
    LateRef<PassCheckListController> PassCheckListAgent;
    engine::Ref<LocalizeStringHandler> StrLevel;
    engine::Ref<LocalizeSpriteHandler> SPTitle;
    engine::Ref<LocalizeSpriteHandler> SPFree;
    engine::Ref<LocalizeSpriteHandler> SPAd;
};
