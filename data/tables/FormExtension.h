#pragma once

#include "data/tables/UnlockLevelsData.h"

/// Operations on gate rows.
class FormExtension {
public:
    /// True when levelId lies in the gate's range, both ends included.
    static bool Contains(const UnlockLevelsData& gate, int levelId) {
        return gate.UnlockLevelId_Min <= levelId && levelId <= gate.UnlockLevelId_Max;
    }
};
