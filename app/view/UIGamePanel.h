/*
 * Gives the in-level window typed access to its HUD. The five items are late references to classes
 * that level play defines, so this header needs only their declarations.
 */
#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIGamePanel" for `UIGame` (Window root); its elements are bound in the template.
class UIGamePanel : public UIMonoBase {
    KM_COMPONENT(UIGamePanel)
    static constexpr const char* TypeFullName = "UIGamePanel";

    // Binds by registered type name; if the object lacks that component the reference stays empty,
    // and operator-> then yields null.
    LateRef<UIGameModeItem> GameModeItem;
    LateRef<UIGoalModeItem> GoalModeItem;
    LateRef<UIFailureConditionItem> FailureConditionItem;
    LateRef<UIComboItem> ComboItem;
    LateRef<UICakeItem> CakeItem;
    engine::Ref<engine::Button> BtnConfig;
    engine::Ref<engine::GameObject> ObjClose;
    engine::Ref<engine::RectTransform> BannerTopAnchor;
    engine::Ref<LocalizeStringHandler> StrClose;
};
