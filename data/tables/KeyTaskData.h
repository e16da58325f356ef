#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

/// One key-task group of the task window; table order is group order.
class KeyTaskData {
public:
    int Id = 0;
    int TotalKeyCount = 0;
    std::string Describe;
    /// The group's tasks (FormTask ids).
    std::optional<std::vector<int>> TaskIdList;
};
KM_JSON(KeyTaskData, Id, TotalKeyCount, Describe, TaskIdList)
