#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIComingSoonPanel" for `UIComingSoon` (TopWindow root); its elements are bound in the template.
class UIComingSoonPanel : public UIMonoBase {
    KM_COMPONENT(UIComingSoonPanel)
    static constexpr const char* TypeFullName = "UIComingSoonPanel";

    engine::Ref<engine::Button> BtnComingSoon;
    engine::Ref<engine::Button> BtnClose;
};
