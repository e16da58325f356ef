#pragma once

#include <vector>

#include "tutorial/GuideEnum.h"

class GuideDataBase;
class GuideStepDataBase;

/// One guide ready to run: a guide row's fields and its step rows in ascending StepId.
class GuideDataInfo {
public:
    int GuideId = -1;
    GuideTriggerEnum GuideTriggerType = GuideTriggerEnum::Invalid;
    int StageId = 0;
    int LevelId = 0;
    bool IsLevelPassed = false;
    std::vector<const GuideStepDataBase*> GuideStepDataList;

    /// Built from a row; no row logs an error and gives an empty guide. Listed ids without a step row
    /// are left out (Init reports them).
    static GuideDataInfo Build(const GuideDataBase* row);
};
