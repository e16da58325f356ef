/*
 * Registers UITipsRoot with the engine's type registry as a component derived from UIRoot.
 */
#include "app/ui/UITipsRoot.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UITipsRoot, UIRoot)
