#pragma once

#include "framework/ui/UIMonoBase.h"

/// View of "UIFailureConditionPanel" for `UIFailureCondition` (Window root); its elements are bound in the template.
class UIFailureConditionPanel : public UIMonoBase {
    KM_COMPONENT(UIFailureConditionPanel)
    static constexpr const char* TypeFullName = "UIFailureConditionPanel";
};
