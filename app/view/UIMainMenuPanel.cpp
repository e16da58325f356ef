/*
 * Registers UIMainMenuPanel with its bottom controller, debug button, task transform and the
 * selected and unselected strings of five entries.
 */
#include "app/view/UIMainMenuPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIMainMenuPanel, UIMonoBase, BottomController, BtnDebug, TransBtnTask, StrRewardOnSelected,
                      StrRewardUnSelected, StrDailyOnSelected, StrDailyUnSelected, StrCookingOnSelected,
                      StrCookingUnSelected, StrTaskOnSelected, StrTaskUnSelected, StrConfigOnSelected,
                      StrConfigUnSelected)
