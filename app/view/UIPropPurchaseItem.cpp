/*
 * Registers the purchase row, with PropId as its only field.
 */
#include "app/view/UIPropPurchaseItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIPropPurchaseItem, UIMonoBase, PropId)
