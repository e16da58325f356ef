#pragma once

#include <string>

#include "engine/Json.h"

/// One stage (one restaurant).
class StageData {
public:
    /// The leading digits of the stage's level ids.
    int Id = 0;
    std::string StageName;
    /// Resource path of the stage layout; also a lookup key.
    std::string StageInfoDataPath;
    /// Resource path prefix of the stage's food parts (followed by a food icon's Icon).
    std::string StageAssetsPath;
    std::string BGM;
    /// Sprite atlas of the stage's upgrade window.
    std::string UpgradeAtlas;
    /// Flag sprite in that atlas.
    std::string NationalFlag;
    std::string CountryName;
};
KM_JSON(StageData, Id, StageName, StageInfoDataPath, StageAssetsPath, BGM, UpgradeAtlas, NationalFlag, CountryName)
