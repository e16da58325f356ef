#pragma once

#include <string>

#include "engine/Json.h"

/// One reward: a prop and an amount.
class RewardData {
public:
    int Id = 0;
    std::string Msg;
    int PropId = 0;
    /// Pooled UI item that shows the reward.
    std::string PropPath;
    int PropCount = 0;
};
KM_JSON(RewardData, Id, Msg, PropId, PropPath, PropCount)
