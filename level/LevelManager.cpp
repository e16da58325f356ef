#include "level/LevelManager.h"

KM_REGISTER_COMPONENT(LevelManager, engine::MonoBehaviour)
