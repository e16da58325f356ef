#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UILoadingPanel" for `UILoading` (Loading root); its elements are bound in the template.
class UILoadingPanel : public UIMonoBase {
    KM_COMPONENT(UILoadingPanel)
    static constexpr const char* TypeFullName = "UILoadingPanel";

    engine::Ref<engine::GameObject> ObjSlider;
    engine::Ref<engine::Transform> TransBar;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrLoading;
};
