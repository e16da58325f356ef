/*
 * Declares the world map view: handles only, with the window that uses it supplying the behaviour.
 * Members and registration list must be kept identical.
 */
#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIWorldMapPanel" for `UIWorldMap` (Window root); its elements are bound in the template.
class UIWorldMapPanel : public UIMonoBase {
    KM_COMPONENT(UIWorldMapPanel)
    static constexpr const char* TypeFullName = "UIWorldMapPanel";

    LateRef<UIShowResItem> CoinItem;
    // Diamond and energy share the UIAddResItem type, whereas coins use UIShowResItem, so the
    // three cannot be handled through one handle type.
    LateRef<UIAddResItem> DiamondItem;
    LateRef<UIAddResItem> EnergyItem;
    engine::Ref<engine::Button> BtnShop;
    LateRef<UITurnTableItem> TurnTableItem;
    LateRef<UIOnlineRewardItem> OnlineRewardItem;
    LateRef<UIEndlessRewardBoxItem> EndlessRewardBoxItem;
    engine::Ref<LocalizeStringHandler> StrItemShop;
    engine::Ref<LocalizeStringHandler> StrTurnTableOpen;
    engine::Ref<LocalizeStringHandler> StrEndlessRewardBox;
    engine::Ref<LocalizeStringHandler> StrOnlineRewardOpen;
};
