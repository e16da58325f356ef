/*
 * Registers UIGoalPanel with its panel variants, limit displays with icon transforms, and six
 * late-bound requirement items, on top of UIMonoBase.
 */
#include "app/view/UIGoalPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGoalPanel, UIMonoBase, ObjPanelNormal, ObjPanelHard, ObjPanelBonus, ObjCustomerLimit,
                      TransCustomerLimitIcon, ObjTimeLimit, TransTimeLimitIcon, TxtCustomerLimit, TxtTimeLimit,
                      GoalLike, GoalDish, GoalCoin, FailBurn, FailCustomerAngry, FailGarbage, ObjMask,
                      AnimatorController)
