#pragma once

#include <cstdint>

/// Statistics of one level run (nothing reads them yet).
class LevelEndInfo {
public:
    LevelEndInfo(int stageId, int levelId) : StageId(stageId), LevelId(levelId) {}
    int StageId = 0;
    int LevelId = 0;
    int CustomerOrderCount = 0;
    int FoodTotalCount = 0;
    int CompleteFoodCount = 0;
    /// Milliseconds since 1970-01-01 UTC when the level's Init state was entered.
    int64_t LevelStartTime = 0;
};
