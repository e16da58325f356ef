/*
 * Holds one failure-condition row, whose TargetType is stored as an integer in JSON.
 */
#pragma once

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// A level's failure condition.
class FailureConditionData {
public:
    int Id = 0;
    LevelTargetType TargetType = LevelTargetType::None;
};
KM_JSON(FailureConditionData, Id, TargetType)
