#include "meta/map/WorldMapManager.h"

KM_REGISTER_COMPONENT(WorldMapManager, engine::MonoBehaviour)
