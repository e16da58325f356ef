#pragma once

#include <vector>

#include "data/tables/FormLevel.h"
#include "data/world/CompareLevelEnum.h"

/// One level point: the rows of a stage's level table that share id / 100, in table order. Its
/// first row stands for the whole point in progression.
class WorldLevelDataInfo {
public:
    /// The point number (stage and point digits: 2013 for level 201301).
    int Level = 0;
    int StageId = 0;
    /// Rows of the stage's level table (owned by the stage's tables).
    std::vector<const LevelData*> LevelDataList;

    WorldLevelDataInfo(int level, int stageId) : Level(level), StageId(stageId) {}

    /// The first row, or null for a point without rows.
    const LevelData* FirstLevelData() const { return LevelDataList.empty() ? nullptr : LevelDataList.front(); }
    /// Where levelId's point stands against this point.
    CompareLevelEnum CompareLevel(int levelId) const;
};
