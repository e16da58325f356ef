/*
 * Registers UIGoalEndPanel with its panel and title variants, result objects, limits and six
 * late-bound requirement items, on top of UIMonoBase.
 */
#include "app/view/UIGoalEndPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGoalEndPanel, UIMonoBase, ObjPanelNormal, ObjPanelHard, ObjPanelBonus, ObjWin, ObjFail,
                      ObjTitleNormal, ObjTitleHard, ObjTitleBonus, ObjCustomerLimit, ObjTimeLimit, TxtCustomerLimit,
                      TxtTimeLimit, GoalLike, GoalDish, GoalCoin, FailBurn, FailCustomerAngry, FailGarbage, ObjMask,
                      AnimatorController, SPWin)
