/*
 * Registers the road point as a PointBase component without listed fields.
 */
#include "meta/map/point/RoadPoint.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(RoadPoint, PointBase)
