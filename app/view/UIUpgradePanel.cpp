/*
 * Registers the upgrade view, including its vector of upgrade items.
 */
#include "app/view/UIUpgradePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIUpgradePanel, UIMonoBase, BtnClose, ImgCountry, CoinItem, UpgradeItemList, LevelUpAgent,
                      SPTitle)
