/*
 * Gives the extra chance window typed access to its template elements. The three prop items are
 * late references because their class is only declared here; the other elements use engine::Ref
 * with complete types. Nothing here decides which prop is offered.
 */
#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIExtraChancePanel" for `UIExtraChance` (Window root); its elements are bound in the template.
class UIExtraChancePanel : public UIMonoBase {
    KM_COMPONENT(UIExtraChancePanel)
    static constexpr const char* TypeFullName = "UIExtraChancePanel";

    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Transform> TransPanelRoot;
    // Code that calls into a prop item must include the complete UIExtraChancePropItem class. All
    // three fields share this type, so the object path in the template is what tells them apart.
    LateRef<UIExtraChancePropItem> PropExtraCustomer;
    LateRef<UIExtraChancePropItem> PropExtraTime;
    LateRef<UIExtraChancePropItem> PropRevive;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnUseProp;
    engine::Ref<engine::Button> BtnAd;
    engine::Ref<engine::Button> BtnBuy_Diamond;
    engine::Ref<engine::Text> TxtBtnDiamond;
    engine::Ref<engine::Button> BtnBuy_Coin;
    engine::Ref<engine::Text> TxtBtnCoin;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrMsg;
    engine::Ref<LocalizeStringHandler> StrUse;
    engine::Ref<LocalizeStringHandler> StrAdGet;
};
