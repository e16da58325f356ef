#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIUnlockPanel" for `UIUnlock` (TopWindow root); its elements are bound in the template.
class UIUnlockPanel : public UIMonoBase {
    KM_COMPONENT(UIUnlockPanel)
    static constexpr const char* TypeFullName = "UIUnlockPanel";

    engine::Ref<engine::Button> BtnUnlock;
    engine::Ref<engine::Button> BtnClose;
};
