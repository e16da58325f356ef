#pragma once

#include <string>

#include "engine/Json.h"

/// One cell of the spinning wheel; table order is cell order around the wheel.
class TurnTableData {
public:
    int Id = 0;
    int RewardId = 0;
    /// Relative chance in the weighted draw.
    int Weight = 0;
    /// Pooled UI item that shows the cell's reward.
    std::string PrefabPath;
};
KM_JSON(TurnTableData, Id, RewardId, Weight, PrefabPath)
