/*
 * Registers the world map view with its resource items, feature entries, shop button and localized
 * strings.
 */
#include "app/view/UIWorldMapPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIWorldMapPanel, UIMonoBase, CoinItem, DiamondItem, EnergyItem, BtnShop, TurnTableItem,
                      OnlineRewardItem, EndlessRewardBoxItem, StrItemShop, StrTurnTableOpen, StrEndlessRewardBox,
                      StrOnlineRewardOpen)
