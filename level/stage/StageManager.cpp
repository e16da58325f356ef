#include "level/stage/StageManager.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(StageManager, MonoBase)
