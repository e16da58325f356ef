#pragma once

#include "data/save/LocalDataBase.h"

/// One level of a stage that was looked at or played. Part of a stage entry: its setters mark the stage record.
class LevelLocalData : public LocalDataBase {
public:
    LevelLocalData() = default;
    explicit LevelLocalData(int levelId) : mLevelId(levelId) {}

    /// Stores without marking dirty.
    int LevelId() const { return mLevelId; }
    void SetLevelId(int value) { mLevelId = value; }
    /// Won at least once.
    bool IsLevelPassed() const { return mIsLevelPassed; }
    void SetIsLevelPassed(bool value);
    /// Times the level was started.
    int EnterLevelCount() const { return mEnterLevelCount; }
    void SetEnterLevelCount(int value);
    /// Goal value of the last try that ended short of the goal without a failure condition.
    int ResultValue() const { return mResultValue; }
    void SetResultValue(int value);

    /// Marks the stage record the local data holds.
    void SetDirty() override;

private:
    int mLevelId = 0;
    bool mIsLevelPassed = false;
    int mEnterLevelCount = 0;
    int mResultValue = 0;

    KM_JSON_NAMED_FRIEND(LevelLocalData, (LevelId, mLevelId), (IsLevelPassed, mIsLevelPassed),
                         (EnterLevelCount, mEnterLevelCount), (ResultValue, mResultValue))
};
