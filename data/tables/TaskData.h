#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One key task.
class TaskData {
public:
    int Id = 0;
    TaskEnum TaskType = TaskEnum::Key;
    std::string Describe;
    /// Keys the task needs and spends.
    int TargetCount = 0;
    std::string TaskTargetIcon;
    /// FormReward ids of the task's reward.
    std::optional<std::vector<int>> RewardIdList;
};
KM_JSON(TaskData, Id, TaskType, Describe, TargetCount, TaskTargetIcon, RewardIdList)
