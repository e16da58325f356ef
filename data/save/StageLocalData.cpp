/*
 * Holds one stage's progress and marks the shared stage record after each change made through its
 * setters. Upgrade levels sit in lists searched by id, where a missing entry reads as level 1.
 * Level records sit in a dictionary and are made on first access, so even asking whether a level
 * is passed can change the save.
 */
#include "data/save/StageLocalData.h"

#include <algorithm>

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/Log.h"

void StageLocalData::SetStageId(int value) {
    mStageId = value;
    SetDirty();
}

void StageLocalData::SetUnlockDataId_TaskCompleted(int value) {
    mUnlockDataId_TaskCompleted = value;
    SetDirty();
}

void StageLocalData::SetDicLevelLocalData(Dictionary<int, LevelLocalData> value) {
    mDicLevelLocalData = std::move(value);
    SetDirty();
}

void StageLocalData::SetContentLocalDataList(std::vector<ContentLocalData> value) {
    mContentLocalDataList = std::move(value);
    SetDirty();
}

void StageLocalData::SetFoodLocalDataList(std::vector<FoodLocalData> value) {
    mFoodLocalDataList = std::move(value);
    SetDirty();
}

void StageLocalData::SetTaskIdList(std::vector<int> value) {
    mTaskIdList = std::move(value);
    SetDirty();
}

void StageLocalData::SetUpgradeLocalDataList(std::vector<UpgradeLocalData> value) {
    mUpgradeLocalDataList = std::move(value);
    SetDirty();
}

int StageLocalData::GetContentLevel(int contentId) const {
    for (const ContentLocalData& entry : mContentLocalDataList) {
        if (entry.ContentId() == contentId) return entry.ContentLv();
    }
    // Reading a missing id adds no entry; only SetContentLevel does.
    return 1;
}

void StageLocalData::SetContentLevel(int contentId, int level) {
    auto found = std::find_if(mContentLocalDataList.begin(), mContentLocalDataList.end(),
                              [contentId](const ContentLocalData& entry) { return entry.ContentId() == contentId; });
    if (found != mContentLocalDataList.end()) {
        found->SetContentLv(level);
    } else {
        mContentLocalDataList.emplace_back(contentId, level);
    }
    // Marks here for both branches, since adding an entry changes the list without going through a
    // setter.
    SetDirty();
}

int StageLocalData::GetFoodLevel(int foodId) const {
    for (const FoodLocalData& entry : mFoodLocalDataList) {
        if (entry.FoodId() == foodId) return entry.FoodLv();
    }
    return 1;
}

void StageLocalData::SetFoodLevel(int foodId, int level) {
    auto found = std::find_if(mFoodLocalDataList.begin(), mFoodLocalDataList.end(),
                              [foodId](const FoodLocalData& entry) { return entry.FoodId() == foodId; });
    if (found != mFoodLocalDataList.end()) {
        found->SetFoodLv(level);
    } else {
        mFoodLocalDataList.emplace_back(foodId, level);
    }
    SetDirty();
}

void StageLocalData::AddLevelLocalData(int levelId, LevelLocalData levelLocalData) {
    // A refused add leaves the existing record untouched and the stage record unmarked.
    if (!mDicLevelLocalData.TryAdd(levelId, std::move(levelLocalData))) {
        engine::Log::Error("Level record already present, LevelId: " + std::to_string(levelId));
        return;
    }
    SetDirty();
}

// The reference stays valid while further levels are added, because the dictionary keeps its
// entries in a list. Replacing or clearing the dictionary ends it.
LevelLocalData& StageLocalData::GetLevelLocalData(int levelId) {
    if (LevelLocalData* found = mDicLevelLocalData.Find(levelId)) return *found;
    // The id was just found missing, so this add cannot be refused and the second Find cannot
    // return null.
    AddLevelLocalData(levelId, LevelLocalData(levelId));
    return *mDicLevelLocalData.Find(levelId);
}

void StageLocalData::SetLevelPassed(int levelId) { GetLevelLocalData(levelId).SetIsLevelPassed(true); }

// For a level without a record this adds one and marks the stage record; FindLevelLocalData looks
// without that effect.
bool StageLocalData::IsLevelPassed(int levelId) { return GetLevelLocalData(levelId).IsLevelPassed(); }

bool StageLocalData::IsTaskDone(int taskId) const {
    return std::find(mTaskIdList.begin(), mTaskIdList.end(), taskId) != mTaskIdList.end();
}

// Does not check for the id first, so marking a task twice stores it twice; IsTaskDone answers the
// same either way.
void StageLocalData::MarkTaskDone(int taskId) {
    mTaskIdList.push_back(taskId);
    SetDirty();
}

void StageLocalData::SetDirty() {
    LocalData* localData = DataManager::CurrentLocalData();
    if (StageLocalDataManager* owner = localData ? localData->StageLocalDataManagerAgent() : nullptr) owner->SetDirty();
}
