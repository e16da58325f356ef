#pragma once

#include "level/fsm/LevelEffect.h"

/// One prop's effect; it adds nothing to the upgrade effect.
class LevelPropEffect : public LevelEffect {
    KM_COMPONENT(LevelPropEffect)
};
