/*
 * Registers UIGetRewardPanel, including its list of reward root transforms, on top of UIMonoBase.
 */
#include "app/view/UIGetRewardPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGetRewardPanel, UIMonoBase, TransPanelRoot, ObjMask, BtnClose, BtnEnsure, RewardRootList,
                      ObjTxtReward_Default, ObjTxtReward_UnlockLevel, AnimatorController, StrTitle, StrRewardDefault)
