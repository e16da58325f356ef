#pragma once

#include "app/view/LateComponents.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIDebugPanel" for `UIDebug` (TopWindow root); its elements are bound in the template.
class UIDebugPanel : public UIMonoBase {
    KM_COMPONENT(UIDebugPanel)
    static constexpr const char* TypeFullName = "UIDebugPanel";

    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnDeletAll;
    LateRef<engine::InputField> InputCoin;
    engine::Ref<engine::Button> BtnCoinSave;
    LateRef<engine::InputField> InputDiamond;
    engine::Ref<engine::Button> BtnDiamondSave;
    LateRef<engine::Dropdown> Dropdown_UpgradeStageId;
    LateRef<engine::Dropdown> Dropdown_UpgradeItemSelected;
    LateRef<engine::Dropdown> Dropdown_UpgradeLevel;
    LateRef<engine::Dropdown> Dropdown_UpgradeAllStage;
    LateRef<engine::InputField> InputLevelId;
    engine::Ref<engine::Button> BtnUnlockLevel_Default;
    engine::Ref<engine::Button> BtnUnlockLevel_All;
    engine::Ref<engine::Button> BtnUnlockLevel_Key;
    engine::Ref<engine::Button> BtnReduceEnergy;
    engine::Ref<engine::Button> BtnAddEnergy;
    engine::Ref<engine::Button> BtnRecoveryAllEnergy;
    LateRef<engine::InputField> InputInfiniteTime;
    engine::Ref<engine::Button> BtnEnterInfiniteEnergy;
    engine::Ref<engine::Button> BtnStopInfiniteEnergy;
};
