#pragma once

#include <optional>
#include <vector>

#include "engine/Json.h"

/// One arriving customer.
class TimeNodeData {
public:
    /// Seconds after the previous node's arrival.
    float Time = 0.0f;
    int CustomerId = 0;
    /// The foods ordered (FormFood ids).
    std::optional<std::vector<int>> FoodIdList;
};
KM_JSON(TimeNodeData, Time, CustomerId, FoodIdList)
