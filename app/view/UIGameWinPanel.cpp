/*
 * Registers UIGameWinPanel with its coin and diamond displays, buttons, effect position and
 * localised strings, on top of UIMonoBase.
 */
#include "app/view/UIGameWinPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGameWinPanel, UIMonoBase, TransPanelRoot, ObjCoin, ObjDiamond, TxtCoin, TxtDiamond, BtnContinue,
                      BtnDoubleCoin, BtnClose, TransGameWinEffectPos, ObjMask, AnimatorController, StrTitle,
                      StrContinue, StrDoubleGold)
