#include "level/customer/RoleRender.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(RoleRender, MonoBase)
