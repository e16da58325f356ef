/*
 * Registers the online reward view and its fields, so that the template can bind elements to them.
 */
#include "app/view/UIOnlineRewardPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIOnlineRewardPanel, UIMonoBase, BtnClose, TxtCoinCount, TransBar, TxtRewardProgress,
                      ObjGetReward, BtnGetReward, BtnAd, ObjTimeCountdown, TxtCountdown, ObjMask, AnimatorController,
                      StrTitle, StrGet)
