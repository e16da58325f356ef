/*
 * Gives the reward window typed access to its template elements. The reward roots form a list,
 * while the two reward texts are separate objects; which of them applies is not decided in this
 * class.
 */
#pragma once

#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIGetRewardPanel" for `UIGetReward` (TopWindow root); its elements are bound in the template.
class UIGetRewardPanel : public UIMonoBase {
    KM_COMPONENT(UIGetRewardPanel)
    static constexpr const char* TypeFullName = "UIGetRewardPanel";

    engine::Ref<engine::Transform> TransPanelRoot;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnEnsure;
    // The size is not fixed by this class, so users should go by the size of the list and not
    // assume a count.
    std::vector<engine::Ref<engine::Transform>> RewardRootList;
    engine::Ref<engine::GameObject> ObjTxtReward_Default;
    engine::Ref<engine::GameObject> ObjTxtReward_UnlockLevel;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrRewardDefault;
};
