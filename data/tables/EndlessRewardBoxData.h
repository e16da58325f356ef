#pragma once

#include <string>

#include "engine/Json.h"

/// One row of the reward-box chain: up to four box texts, "n=rewardId:item,rewardId:item"
/// (n 0 for a free box, anything else for an advertisement box).
class EndlessRewardBoxData {
public:
    int Id = 0;
    std::string RewardBox_1_Info;
    std::string RewardBox_2_Info;
    std::string RewardBox_3_Info;
    std::string RewardBox_4_Info;
};
KM_JSON(EndlessRewardBoxData, Id, RewardBox_1_Info, RewardBox_2_Info, RewardBox_3_Info, RewardBox_4_Info)
