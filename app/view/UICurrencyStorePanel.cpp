/*
 * Registers UICurrencyStorePanel with its button, count text, animator and localised string
 * fields.
 */
#include "app/view/UICurrencyStorePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UICurrencyStorePanel, UIMonoBase, BtnDiamond, TxtDiamondCount, BtnEnergy, TxtEnergyCount,
                      BtnClose, ObjMask, AnimatorController, StrTitle, StrGetDiamond, StrGetEnergy)
