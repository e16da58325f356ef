/*
 * Registers the component type under its base UIRoot; adds no behaviour.
 */
#include "app/ui/UIMaskRoot.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIMaskRoot, UIRoot)
