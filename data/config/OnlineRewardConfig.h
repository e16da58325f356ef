#pragma once

#include <memory>
#include <string>

#include "engine/Json.h"

/// The online-time reward's numbers ("Config/OnlineRewardConfig").
class OnlineRewardConfig {
public:
    static constexpr const char* Path = "Config/OnlineRewardConfig";

    int RewardId = 0;
    /// Seconds of online time before coins start to accumulate.
    int RewardTime = 0;
    int MinCoin = 0;
    int MaxCoin = 0;
    int AddCoinCount = 0;
    /// Seconds between two steps.
    int AddCoinTime = 0;

    /// The packaged asset; null with an error line when it is missing or malformed.
    static std::unique_ptr<OnlineRewardConfig> Load(const std::string& path = Path);
};

KM_JSON(OnlineRewardConfig, RewardId, RewardTime, MinCoin, MaxCoin, AddCoinCount, AddCoinTime)
