#pragma once

#include <vector>

#include "data/save/ContentLocalData.h"
#include "data/save/FoodLocalData.h"
#include "data/save/LevelLocalData.h"
#include "data/save/LocalDataBase.h"
#include "data/save/SaveJson.h"
#include "data/save/UpgradeLocalData.h"

/// The progress of one stage: its level records, station and food upgrade levels, the upgrade items
/// seen and the gate completed. An entry of the stage record; its setters mark that record.
/// Collections stored as null read as empty.
class StageLocalData : public LocalDataBase {
public:
    StageLocalData() = default;
    explicit StageLocalData(int stageId) : mStageId(stageId) {}

    int StageId() const { return mStageId; }
    void SetStageId(int value);
    /// Id of this stage's gate that is completed; 0 when none.
    int UnlockDataId_TaskCompleted() const { return mUnlockDataId_TaskCompleted; }
    void SetUnlockDataId_TaskCompleted(int value);
    /// Level id -> record, in the order the records were made.
    Dictionary<int, LevelLocalData>& DicLevelLocalData() { return mDicLevelLocalData; }
    const Dictionary<int, LevelLocalData>& DicLevelLocalData() const { return mDicLevelLocalData; }
    void SetDicLevelLocalData(Dictionary<int, LevelLocalData> value);
    std::vector<ContentLocalData>& ContentLocalDataList() { return mContentLocalDataList; }
    const std::vector<ContentLocalData>& ContentLocalDataList() const { return mContentLocalDataList; }
    void SetContentLocalDataList(std::vector<ContentLocalData> value);
    std::vector<FoodLocalData>& FoodLocalDataList() { return mFoodLocalDataList; }
    const std::vector<FoodLocalData>& FoodLocalDataList() const { return mFoodLocalDataList; }
    void SetFoodLocalDataList(std::vector<FoodLocalData> value);
    /// Key tasks recorded per stage by saves of older versions; nothing adds to it now.
    std::vector<int>& TaskIdList() { return mTaskIdList; }
    const std::vector<int>& TaskIdList() const { return mTaskIdList; }
    void SetTaskIdList(std::vector<int> value);
    std::vector<UpgradeLocalData>& UpgradeLocalDataList() { return mUpgradeLocalDataList; }
    const std::vector<UpgradeLocalData>& UpgradeLocalDataList() const { return mUpgradeLocalDataList; }
    void SetUpgradeLocalDataList(std::vector<UpgradeLocalData> value);

    /// The station's upgrade level; 1 without entry.
    int GetContentLevel(int contentId) const;
    void SetContentLevel(int contentId, int level);
    /// The food's upgrade level; 1 without entry.
    int GetFoodLevel(int foodId) const;
    void SetFoodLevel(int foodId, int level);

    /// Adds the record under levelId; an id already present is refused with an error line.
    void AddLevelLocalData(int levelId, LevelLocalData levelLocalData);
    /// The level's record, made (not passed, counts 0) and added when missing.
    LevelLocalData& GetLevelLocalData(int levelId);
    /// The level's record without making one; null when missing.
    const LevelLocalData* FindLevelLocalData(int levelId) const { return mDicLevelLocalData.Find(levelId); }
    void SetLevelPassed(int levelId);
    /// Makes the level's record when missing.
    bool IsLevelPassed(int levelId);

    /// Whether the older per-stage task list holds the task.
    bool IsTaskDone(int taskId) const;
    void MarkTaskDone(int taskId);

    /// Marks the stage record the local data holds.
    void SetDirty() override;

private:
    int mStageId = 0;
    int mUnlockDataId_TaskCompleted = 0;
    Dictionary<int, LevelLocalData> mDicLevelLocalData;
    std::vector<ContentLocalData> mContentLocalDataList;
    std::vector<FoodLocalData> mFoodLocalDataList;
    std::vector<int> mTaskIdList;
    std::vector<UpgradeLocalData> mUpgradeLocalDataList;

    KM_JSON_NAMED_FRIEND(StageLocalData, (StageId, mStageId), (UnlockDataId_TaskCompleted, mUnlockDataId_TaskCompleted),
                         (DicLevelLocalData, mDicLevelLocalData), (ContentLocalDataList, mContentLocalDataList),
                         (FoodLocalDataList, mFoodLocalDataList), (TaskIdList, mTaskIdList),
                         (UpgradeLocalDataList, mUpgradeLocalDataList))
};
