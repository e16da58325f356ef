#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

/// One unlock gate: a range of level ids of one stage, opened when the previous gate is
/// completed. Table order is gate order and ids ascend in it.
class UnlockLevelsData {
public:
    int Id = 0;
    int TotalKeyCount = 0;
    int UnlockLevelId_Min = 0;
    /// Last level id behind the gate (the range includes both ends).
    int UnlockLevelId_Max = 0;
    int StageId = 0;
    int WorldId = 0;
    /// Localisation key of the gate's description.
    std::string Describe;
    /// The gate's key tasks (FormTask ids), in the order keys are spent on them.
    std::optional<std::vector<int>> TaskIdList;
    /// FormReward ids shown as the gate's rewards.
    std::optional<std::vector<int>> RewardIdList;
};
KM_JSON(UnlockLevelsData, Id, TotalKeyCount, UnlockLevelId_Min, UnlockLevelId_Max, StageId, WorldId, Describe,
        TaskIdList, RewardIdList)
