/*
 * Registers UILevelSelectedPanel with two lists of late-bound items besides its single references;
 * the lists are registered like any other field.
 */
#include "app/view/UILevelSelectedPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UILevelSelectedPanel, UIMonoBase, TransPanelRoot, RankItemList, ObjCustomerLimit,
                      TxtCustomerLimit, ObjTimeLimit, TxtTimeLimit, GoalLike, GoalDish, GoalCoin, FailBurn,
                      FailCustomerAngry, FailGarbage, PropList, ObjRecommend, BtnUpgrade, BtnStartGame, BtnClose,
                      ObjMask, AnimatorController, StrLevel, StrStart)
