/*
 * Registers UIGamePanel with its five late-bound HUD items and its ordinary references.
 */
#include "app/view/UIGamePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGamePanel, UIMonoBase, GameModeItem, GoalModeItem, FailureConditionItem, ComboItem, CakeItem,
                      BtnConfig, ObjClose, BannerTopAnchor, StrClose)
