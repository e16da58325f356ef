/*
 * Declares the turntable view, which stores handles and leaves all behaviour to its user. Three of
 * the fields are vectors with no size set here, and nothing ties their lengths to one another. The
 * registration list names the same members, so edits must cover both.
 */
#pragma once

#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UITurnTablePanel" for `UITurnTable` (TopWindow root); its elements are bound in the template.
class UITurnTablePanel : public UIMonoBase {
    KM_COMPONENT(UITurnTablePanel)
    static constexpr const char* TypeFullName = "UITurnTablePanel";

    engine::Ref<engine::Button> BtnClose;
    LateRef<SpinWheel> SpinWheelAgent;
    // Starts empty until it is filled, so check size() before indexing; the same holds for the two
    // lists below.
    std::vector<engine::Ref<engine::GameObject>> ObjUseCountList;
    std::vector<LateRef<SpinItemCell>> SpinItemCellList;
    std::vector<engine::Ref<engine::GameObject>> ImgLightList;
    engine::Ref<engine::Button> BtnAd;
    engine::Ref<engine::GameObject> ObjFreeSpin;
    // The object and the Button below are separate handles: one can be switched with SetActive,
    // the other takes click listeners.
    engine::Ref<engine::GameObject> ObjBtnFreeSpin;
    engine::Ref<engine::Button> BtnFreeSpin;
    engine::Ref<engine::GameObject> ObjTimeCountdown;
    engine::Ref<engine::Text> TxtCountdown;
    // These three are GameObjects to show or hide, while the countdown string itself goes through
    // the TxtCountdown handle.
    engine::Ref<engine::GameObject> ObjTxtCountdown;
    engine::Ref<engine::GameObject> ObjTxtCountdownSpin;
    engine::Ref<engine::GameObject> ObjTxtCountdownNotFreeSpin;
    engine::Ref<engine::GameObject> ObjGetFinalReward;
    engine::Ref<engine::Button> BtnGetFinalReward;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrSpin;
    engine::Ref<LocalizeStringHandler> StrNotFreeSpin;
    engine::Ref<LocalizeStringHandler> StrSpin_Countdown;
    engine::Ref<LocalizeStringHandler> StrAd;
};
