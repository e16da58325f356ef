#pragma once

#include "app/analytics/IChannelEventData.h"

/// Coins received at the end of a level.
class ChannelEventData_LevelReward : public IChannelEventData {
public:
    int RewardCount = 0;

    ChannelEventData_LevelReward& SetRewardCount(int value) {
        RewardCount = value;
        return *this;
    }
};
