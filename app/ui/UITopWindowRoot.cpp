/*
 * Registers UITopWindowRoot on top of UIWindowRoot, so UIWindowRoot is its registered base, not
 * UIRoot.
 */
#include "app/ui/UITopWindowRoot.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UITopWindowRoot, UIWindowRoot)
