/*
 * Registers UIExtraChancePanel with three late-bound prop items next to its ordinary button, text
 * and animator references.
 */
#include "app/view/UIExtraChancePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIExtraChancePanel, UIMonoBase, ObjMask, TransPanelRoot, PropExtraCustomer, PropExtraTime,
                      PropRevive, BtnClose, BtnUseProp, BtnAd, BtnBuy_Diamond, TxtBtnDiamond, BtnBuy_Coin, TxtBtnCoin,
                      AnimatorController, StrTitle, StrMsg, StrUse, StrAdGet)
