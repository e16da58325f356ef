#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

/// One world; table order is the order of the worlds.
class WorldData {
public:
    int Id = 0;
    /// The world's stages (FormStage ids) in play order.
    std::optional<std::vector<int>> StageIdList;
    /// Map background, pooled as "World{Id}/{BgName}".
    std::string BgName;
    /// Audio key of the world map music; none when empty.
    std::string BGM;
    int LevelCount = 0;
};
KM_JSON(WorldData, Id, StageIdList, BgName, BGM, LevelCount)
