/*
 * Registers UIWindowRoot under UIRoot; UITopWindowRoot in turn names this type as its base.
 */
#include "app/ui/UIWindowRoot.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIWindowRoot, UIRoot)
