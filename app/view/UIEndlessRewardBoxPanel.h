#pragma once

#include "app/localization/LocalizeSpriteHandler.h"
#include "app/view/LateComponents.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIEndlessRewardBoxPanel" for `UIEndlessRewardBox` (TopWindow root); its elements are bound in the template.
class UIEndlessRewardBoxPanel : public UIMonoBase {
    KM_COMPONENT(UIEndlessRewardBoxPanel)
    static constexpr const char* TypeFullName = "UIEndlessRewardBoxPanel";

    engine::Ref<engine::Button> BtnClose;
    LateRef<EndlessRewardRoot> EndlessRewardRootAgent;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeSpriteHandler> SPTitle;
};
