/*
 * Registers WorldMapManager as a component with engine::MonoBehaviour as its base.
 */
#include "meta/WorldMapManager.h"

KM_REGISTER_COMPONENT(WorldMapManager, engine::MonoBehaviour)
