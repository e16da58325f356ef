/*
 * Registers the prop purchase view, including its item list and both buy buttons, for template
 * binding.
 */
#include "app/view/UIPropPurchasePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIPropPurchasePanel, UIMonoBase, TransPanelRoot, PropItemList, BtnClose, BtnAd, BtnBuy_Diamond,
                      TxtBtnDiamond, BtnBuy_Coin, TxtBtnCoin, ObjMask, AnimatorController, StrTitle, StrMsg, StrAdGet)
