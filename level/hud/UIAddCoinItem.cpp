#include "level/hud/UIAddCoinItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIAddCoinItem, UIMonoBase)
