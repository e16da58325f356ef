/*
 * Declares a view of bindable handles with no behaviour of its own, whose rows are
 * UIPropPurchaseItem components that each carry a PropId. The fields match the registration list
 * one for one, so both have to change together.
 */
#pragma once

#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/UIPropPurchaseItem.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIPropPurchasePanel" for `UIPropPurchase` (TopWindow root); its elements are bound in the template.
class UIPropPurchasePanel : public UIMonoBase {
    KM_COMPONENT(UIPropPurchasePanel)
    static constexpr const char* TypeFullName = "UIPropPurchasePanel";

    engine::Ref<engine::Transform> TransPanelRoot;
    // The length is not fixed here, so loop over size() rather than assume a count.
    std::vector<engine::Ref<UIPropPurchaseItem>> PropItemList;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnAd;
    // Diamond and coin purchases have separate buttons, each paired with its own text handle.
    engine::Ref<engine::Button> BtnBuy_Diamond;
    engine::Ref<engine::Text> TxtBtnDiamond;
    engine::Ref<engine::Button> BtnBuy_Coin;
    engine::Ref<engine::Text> TxtBtnCoin;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrMsg;
    engine::Ref<LocalizeStringHandler> StrAdGet;
};
