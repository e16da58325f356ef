/*
 * Registers UIDebugPanel and its input fields, dropdowns and buttons; a control has to appear both
 * in this list and in the header for the template to bind it.
 */
#include "app/view/UIDebugPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIDebugPanel, UIMonoBase, BtnClose, BtnDeletAll, InputCoin, BtnCoinSave, InputDiamond,
                      BtnDiamondSave, Dropdown_UpgradeStageId, Dropdown_UpgradeItemSelected, Dropdown_UpgradeLevel,
                      Dropdown_UpgradeAllStage, InputLevelId, BtnUnlockLevel_Default, BtnUnlockLevel_All,
                      BtnUnlockLevel_Key, BtnReduceEnergy, BtnAddEnergy, BtnRecoveryAllEnergy, InputInfiniteTime,
                      BtnEnterInfiniteEnergy, BtnStopInfiniteEnergy)
