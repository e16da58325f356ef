/*
 * Registers the unlock-gate card's component, with no fields listed.
 */
#include "meta/task/UIUnlockLevelTaskItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIUnlockLevelTaskItem, UIMonoBase)
