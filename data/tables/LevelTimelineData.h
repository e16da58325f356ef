#pragma once

#include <optional>
#include <vector>

#include "data/tables/TimeNodeData.h"
#include "engine/Json.h"

/// The customers of one level, in arrival order.
class LevelTimelineData {
public:
    int Id = 0;
    int LevelId = 0;
    std::optional<std::vector<TimeNodeData>> TimeNodeDataList;
};
KM_JSON(LevelTimelineData, Id, LevelId, TimeNodeDataList)
