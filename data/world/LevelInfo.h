#pragma once

#include "data/config/Utils.h"

/// A level id taken apart: its level point (id / 100) and its rank (id % 100).
class LevelInfo {
public:
    int LevelId() const { return mLevelId; }
    int Level() const { return mLevel; }
    int Rank() const { return mRank; }

    void Reset(int levelId) {
        mLevelId = levelId;
        mLevel = Utils::GetLevel(levelId);
        mRank = Utils::GetRank(levelId);
    }
    static LevelInfo Parse(int levelId) {
        LevelInfo info;
        info.Reset(levelId);
        return info;
    }

private:
    int mLevelId = 0;
    int mLevel = 0;
    int mRank = 0;
};
