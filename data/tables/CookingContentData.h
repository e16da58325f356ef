#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

/// One cooking station of a stage.
class CookingContentData {
public:
    int Id = 0;
    /// Station name (only in error texts).
    std::string Msg;
    /// The station's cooking methods (FormCookingMethod ids).
    std::optional<std::vector<int>> MethodIdList;
    /// Template name in the station pool.
    std::string PrefabPath;
    /// The station works from this level id on.
    int OpenLevelId = 0;
    bool ShowProgress = false;
    /// Audio keys; none when empty.
    std::string SoundBegan;
    std::string SoundWorking;
    std::string SoundEnded;
    std::string SoundBurnt;
};
KM_JSON(CookingContentData, Id, Msg, MethodIdList, PrefabPath, OpenLevelId, ShowProgress, SoundBegan, SoundWorking,
        SoundEnded, SoundBurnt)
