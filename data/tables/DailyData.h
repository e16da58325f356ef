#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

/// One sign-in day; table order is day order and Id is the day index.
class DailyData {
public:
    int Id = 0;
    std::string Msg;
    std::optional<std::vector<int>> RewardIdList;
};
KM_JSON(DailyData, Id, Msg, RewardIdList)
