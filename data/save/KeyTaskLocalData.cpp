/*
 * Tracks the keys held and the ids of completed key tasks. Completing a task adds its id and
 * spends its keys in one call, so both changes reach the store in the same save.
 */
#include "data/save/KeyTaskLocalData.h"

#include <algorithm>

#include "data/tables/FormTask.h"
#include "engine/Log.h"

void KeyTaskLocalData::Init() {
    mKeyCount = 0;
    mTaskIdList.clear();
    SetDirty();
}

void KeyTaskLocalData::SetKeyCount(int value) {
    mKeyCount = value;
    SetDirty();
}

void KeyTaskLocalData::SetTaskIdList(std::vector<int> value) {
    mTaskIdList = std::move(value);
    SetDirty();
}

void KeyTaskLocalData::MarkTaskDone(const TaskData* taskData) {
    if (!taskData) return;
    if (IsTaskDone(taskData->Id)) {
        engine::Log::Info("已经完成过该任务，ID：" + std::to_string(taskData->Id));
        // Leaving before the subtraction keeps a repeated call from spending the keys twice.
        return;
    }
    mTaskIdList.push_back(taskData->Id);
    // Callers complete a task only when enough keys are held.
    mKeyCount -= taskData->TargetCount;
    SetDirty();
}

bool KeyTaskLocalData::IsTaskDone(int taskId) const {
    return std::find(mTaskIdList.begin(), mTaskIdList.end(), taskId) != mTaskIdList.end();
}
