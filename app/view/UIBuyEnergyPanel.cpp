/*
 * Registers UIBuyEnergyPanel with its panel, button, price text and localised string fields, on
 * top of UIMonoBase.
 */
#include "app/view/UIBuyEnergyPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIBuyEnergyPanel, UIMonoBase, TransPanelRoot, PropItemList, BtnClose, BtnAd, BtnBuy_Diamond,
                      TxtBtnDiamond, BtnBuy_Coin, TxtBtnCoin, ObjMask, AnimatorController, StrTitle, StrInfo, StrAdGet)
