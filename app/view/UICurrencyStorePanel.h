/*
 * Exposes the elements of the currency store window as typed references. The diamond and energy
 * offers each have a button, a plain text for the count and a localised string. The class itself
 * declares no purchase logic.
 */
#pragma once

#include "app/localization/LocalizeStringHandler.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UICurrencyStorePanel" for `UICurrencyStore` (TopWindow root); its elements are bound in the template.
class UICurrencyStorePanel : public UIMonoBase {
    KM_COMPONENT(UICurrencyStorePanel)
    static constexpr const char* TypeFullName = "UICurrencyStorePanel";

    engine::Ref<engine::Button> BtnDiamond;
    // A plain Text, so its content is not tied to a localisation handler on this field, unlike
    // StrGetDiamond.
    engine::Ref<engine::Text> TxtDiamondCount;
    engine::Ref<engine::Button> BtnEnergy;
    engine::Ref<engine::Text> TxtEnergyCount;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrGetDiamond;
    engine::Ref<LocalizeStringHandler> StrGetEnergy;
};
