/*
 * Registers the shop view and its handles so the template can bind them.
 */
#include "app/view/UIShopPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIShopPanel, UIMonoBase, TransItemContent, ObjItemPrefab, BtnClose, PurchaseItemAgent, ObjMask,
                      AnimatorController, StrTitle)
