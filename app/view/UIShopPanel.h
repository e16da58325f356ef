/*
 * Declares the shop view as a set of handles without logic, which must stay in step with the
 * registration list.
 */
#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIShopPanel" for `UIShop` (TopWindow root); its elements are bound in the template.
class UIShopPanel : public UIMonoBase {
    KM_COMPONENT(UIShopPanel)
    static constexpr const char* TypeFullName = "UIShopPanel";

    engine::Ref<engine::Transform> TransItemContent;
    // One object rather than a list: this view keeps no collection of item rows.
    engine::Ref<engine::GameObject> ObjItemPrefab;
    engine::Ref<engine::Button> BtnClose;
    // Held through LateRef, unlike the engine::Ref handles around it.
    LateRef<PurchaseItem> PurchaseItemAgent;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrTitle;
};
