/*
 * Collects the controls of the debug window as typed references: buttons, input fields and
 * dropdowns that belong together by name. The class holds no values and declares no handlers, so
 * editing a control here changes nothing in the game by itself.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIDebugPanel" for `UIDebug` (TopWindow root); its elements are bound in the template.
class UIDebugPanel : public UIMonoBase {
    KM_COMPONENT(UIDebugPanel)
    static constexpr const char* TypeFullName = "UIDebugPanel";

    engine::Ref<engine::Button> BtnClose;
    // The same spelling is used in the registration list, so a rename has to change both places.
    engine::Ref<engine::Button> BtnDeletAll;
    engine::Ref<engine::InputField> InputCoin;
    engine::Ref<engine::Button> BtnCoinSave;
    engine::Ref<engine::InputField> InputDiamond;
    engine::Ref<engine::Button> BtnDiamondSave;
    // The four dropdowns are independent references; nothing in this class keeps their selections
    // consistent with each other.
    engine::Ref<engine::Dropdown> Dropdown_UpgradeStageId;
    engine::Ref<engine::Dropdown> Dropdown_UpgradeItemSelected;
    engine::Ref<engine::Dropdown> Dropdown_UpgradeLevel;
    engine::Ref<engine::Dropdown> Dropdown_UpgradeAllStage;
    engine::Ref<engine::InputField> InputLevelId;
    engine::Ref<engine::Button> BtnUnlockLevel_Default;
    engine::Ref<engine::Button> BtnUnlockLevel_All;
    engine::Ref<engine::Button> BtnUnlockLevel_Key;
    engine::Ref<engine::Button> BtnReduceEnergy;
    engine::Ref<engine::Button> BtnAddEnergy;
    engine::Ref<engine::Button> BtnRecoveryAllEnergy;
    // Belongs by name with the infinite energy buttons below, not with the energy buttons above.
    engine::Ref<engine::InputField> InputInfiniteTime;
    engine::Ref<engine::Button> BtnEnterInfiniteEnergy;
    engine::Ref<engine::Button> BtnStopInfiniteEnergy;
};
