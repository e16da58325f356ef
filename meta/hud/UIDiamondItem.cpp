/*
 * Only registers the type; all behaviour comes from UIAddResItem.
 */
#include "meta/hud/UIDiamondItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIDiamondItem, UIAddResItem)
