#pragma once

#include "engine/Json.h"

/// One level-pass tier; ids are consecutive in table order.
class PassCheckData {
public:
    int Id = 0;
    /// Reached when the latest passed level point's number is at least this.
    int PassedLevelCount = 0;
    int FreeRewardId = 0;
    int AdRewardId = 0;
};
KM_JSON(PassCheckData, Id, PassedLevelCount, FreeRewardId, AdRewardId)
