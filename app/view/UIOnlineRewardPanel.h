/*
 * Declares a view that holds only handles and no logic; the window that uses it reads them and
 * drives the elements. Every handle here is also listed in the component's registration, so a
 * field that is renamed or added must be changed in both places.
 */
#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIOnlineRewardPanel" for `UIOnlineReward` (TopWindow root); its elements are bound in the template.
class UIOnlineRewardPanel : public UIMonoBase {
    KM_COMPONENT(UIOnlineRewardPanel)
    static constexpr const char* TypeFullName = "UIOnlineRewardPanel";

    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Text> TxtCoinCount;
    engine::Ref<engine::Transform> TransBar;
    engine::Ref<engine::Text> TxtRewardProgress;
    engine::Ref<engine::GameObject> ObjGetReward;
    engine::Ref<engine::Button> BtnGetReward;
    engine::Ref<engine::Button> BtnAd;
    // A GameObject handle can be shown or hidden with SetActive, while TxtCountdown takes the
    // string through SetText.
    engine::Ref<engine::GameObject> ObjTimeCountdown;
    engine::Ref<engine::Text> TxtCountdown;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrGet;
};
