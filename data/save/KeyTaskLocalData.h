#pragma once

#include <vector>

#include "data/save/LocalDataBase.h"

class TaskData;

/// Keys held and the key tasks completed.
class KeyTaskLocalData : public TopLocalData<KeyTaskLocalData> {
public:
    static constexpr const char* Key = "keytask_localdata";
    static constexpr bool MarkOnRead = false;

    int KeyCount() const { return mKeyCount; }
    void SetKeyCount(int value);
    /// Ids of the completed key tasks.
    const std::vector<int>& TaskIdList() const { return mTaskIdList; }
    void SetTaskIdList(std::vector<int> value);

    /// Records the task and spends its TargetCount keys; a task done before only logs.
    void MarkTaskDone(const TaskData* taskData);
    bool IsTaskDone(int taskId) const;

protected:
    void Init() override;

private:
    int mKeyCount = 0;
    std::vector<int> mTaskIdList;

    KM_JSON_NAMED_FRIEND(KeyTaskLocalData, (KeyCount, mKeyCount), (TaskIdList, mTaskIdList))
};
