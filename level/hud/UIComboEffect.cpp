#include "level/hud/UIComboEffect.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIComboEffect, UIMonoBase)
