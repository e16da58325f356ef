/*
 * Registers Content as a component with MonoBase as its base.
 */
#include "level/Content.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(Content, MonoBase)
