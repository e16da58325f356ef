/*
 * Exposes the elements of the win window as typed references. Coin and diamond each have an object
 * and a separate text, so a user can address the whole display or only its amount. The class keeps
 * no reward values and declares no handlers.
 */
#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIGameWinPanel" for `UIGameWin` (Window root); its elements are bound in the template.
class UIGameWinPanel : public UIMonoBase {
    KM_COMPONENT(UIGameWinPanel)
    static constexpr const char* TypeFullName = "UIGameWinPanel";

    engine::Ref<engine::Transform> TransPanelRoot;
    // Being a reference to the object, it stays separate from TxtCoin, which has its own binding.
    engine::Ref<engine::GameObject> ObjCoin;
    engine::Ref<engine::GameObject> ObjDiamond;
    engine::Ref<engine::Text> TxtCoin;
    engine::Ref<engine::Text> TxtDiamond;
    engine::Ref<engine::Button> BtnContinue;
    engine::Ref<engine::Button> BtnDoubleCoin;
    engine::Ref<engine::Button> BtnClose;
    // A Transform only: it gives a place in the hierarchy and does not refer to an effect.
    engine::Ref<engine::Transform> TransGameWinEffectPos;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrContinue;
    engine::Ref<LocalizeStringHandler> StrDoubleGold;
};
