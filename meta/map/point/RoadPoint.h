#pragma once

#include "meta/map/point/PointBase.h"

/// A plain spot of the path; it draws nothing.
class RoadPoint : public PointBase {
    KM_COMPONENT(RoadPoint)
    static constexpr const char* TypeFullName = "RoadPoint";
};
