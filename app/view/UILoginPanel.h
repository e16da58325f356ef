#pragma once

#include "app/localization/LocalizeSpriteHandler.h"
#include "app/localization/LocalizeStringHandler.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UILoginPanel" for `UILogin` (Loading root); its elements are bound in the template.
class UILoginPanel : public UIMonoBase {
    KM_COMPONENT(UILoginPanel)
    static constexpr const char* TypeFullName = "UILoginPanel";

    engine::Ref<engine::GameObject> ObjSlider;
    engine::Ref<engine::Transform> TransBar;
    engine::Ref<engine::Button> BtnEnterGame;
    engine::Ref<LocalizeStringHandler> StrLoading;
    engine::Ref<LocalizeSpriteHandler> SpLogo;
    engine::Ref<LocalizeSpriteHandler> SpBtnPlay;
};
