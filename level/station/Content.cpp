#include "level/station/Content.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(Content, MonoBase, Id)
