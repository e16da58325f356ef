#pragma once

#include <optional>
#include <vector>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One level; table order is play order, and rows sharing Id / 100 form one level point.
class LevelData {
public:
    /// Stage × 100000 + level point × 100 + rank.
    int Id = 0;
    /// The level number shown to the player.
    int Level = 0;
    GameMode Mode = GameMode::CountLimit;
    GoalMode Goal = GoalMode::None;
    int GoalValue = 0;
    /// Seconds of a time-limit level.
    int TimeLimit = 0;
    int FailureConditionsId = 0;
    /// Above 0: the customers' maximum patience in this level.
    int PatienceLevelDefault = 0;
    bool IsHardLevel = false;
    bool HasKey = false;
    int BonusDiamond = 0;
    std::optional<std::vector<int>> RecommendUpgradeIdList;
};
KM_JSON(LevelData, Id, Level, Mode, Goal, GoalValue, TimeLimit, FailureConditionsId, PatienceLevelDefault, IsHardLevel,
        HasKey, BonusDiamond, RecommendUpgradeIdList)
