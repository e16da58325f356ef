#pragma once
// The classes of later parts of the game that window views hold: declared here once, each under its
// registered type name, and defined by its owner (level play, the meta game).

#include "app/view/LateRef.h"

// Level play: the in-level HUD items and the dialog rows of the level windows.
KM_LATE_COMPONENT(UICakeItem)
KM_LATE_COMPONENT(UIComboItem)
KM_LATE_COMPONENT(UIExtraChancePropItem)
KM_LATE_COMPONENT(UIFailureConditionItem)
KM_LATE_COMPONENT(UIGameModeItem)
KM_LATE_COMPONENT(UIGoalModeItem)
KM_LATE_COMPONENT(UIPropItem)
KM_LATE_COMPONENT(UIRankItem)
KM_LATE_COMPONENT(UIRequirementItem)

// Meta game: lists, counters, map overlay items and the wheel.
KM_LATE_COMPONENT(BottomBtnController)
KM_LATE_COMPONENT(DailyItemListController)
KM_LATE_COMPONENT(EndlessRewardRoot)
KM_LATE_COMPONENT(PassCheckListController)
KM_LATE_COMPONENT(PurchaseItem)
KM_LATE_COMPONENT(SoundSlider)
KM_LATE_COMPONENT(SpinItemCell)
KM_LATE_COMPONENT(SpinWheel)
KM_LATE_COMPONENT(TaskItemListController)
KM_LATE_COMPONENT(UIAddResItem)
KM_LATE_COMPONENT(UIEndlessRewardBoxItem)
KM_LATE_COMPONENT(UILevelUp)
KM_LATE_COMPONENT(UIOnlineRewardItem)
KM_LATE_COMPONENT(UIShowResItem)
KM_LATE_COMPONENT(UITurnTableItem)
KM_LATE_COMPONENT(UIUnlockLevelTaskItem)
KM_LATE_COMPONENT(UIUpgradeItem)
