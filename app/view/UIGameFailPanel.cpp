/*
 * Registers UIGameFailPanel with its limit displays, goal and failure items, prop list, buttons
 * and localised strings, on top of UIMonoBase.
 */
#include "app/view/UIGameFailPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGameFailPanel, UIMonoBase, ObjCustomerLimit, ObjTimeLimit, TxtCustomerLimit, TxtTimeLimit,
                      GoalLike, GoalDish, GoalCoin, FailBurn, FailCustomerAngry, FailGarbage, PropList, ObjRecommend,
                      BtnUpgrade, BtnReplay, BtnClose, ObjMask, AnimatorController, StrTitle, StrStart)
