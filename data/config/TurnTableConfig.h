#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"

/// The spinning wheel's free-spin budget ("Config/TurnTableConfig").
class TurnTableConfig {
public:
    static constexpr const char* Path = "Config/TurnTableConfig";

    /// Online seconds, ascending; each one reached grants one more free spin.
    std::vector<int> TimeList;
    int MinFreeCount = 0;
    int FinalRewardId = 0;

    /// The packaged asset; null with an error line when it is missing or malformed.
    static std::unique_ptr<TurnTableConfig> Load(const std::string& path = Path);
};

KM_JSON(TurnTableConfig, TimeList, MinFreeCount, FinalRewardId)
