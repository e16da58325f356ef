#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UITipsPanel" for `UITips` (Tips root); its elements are bound in the template.
class UITipsPanel : public UIMonoBase {
    KM_COMPONENT(UITipsPanel)
    static constexpr const char* TypeFullName = "UITipsPanel";

    engine::Ref<engine::RectTransform> TransTipsParent;
};
