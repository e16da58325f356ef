#pragma once

#include "data/tables/TaskData.h"

/// One entry of the task list: the task row and the keys held when the list was built.
class TaskDataInfo {
public:
    const TaskData* Data = nullptr;
    int AlreadyObtainedKeyCount = 0;

    bool CanGetReward() const { return Data && AlreadyObtainedKeyCount >= Data->TargetCount; }
};
