/*
 * Makes the booster choice on first use and counts losses in a row on one level.
 */
#include "data/save/GlobalData.h"

GlobalData::LevelExternalPropsInfo* GlobalData::GetLevelExternalPropsInfo() {
    if (!mLevelExternalPropsInfo) mLevelExternalPropsInfo = std::make_unique<LevelExternalPropsInfo>();
    return mLevelExternalPropsInfo.get();
}

void GlobalData::AddLevelFailCount(int levelId) {
    if (levelId == mFailLevelId) {
        ++mFailCount;
        return;
    }
    // Losing levels 5, 5 and then 7 gives counts of 1, 2 and 1.
    mFailLevelId = levelId;
    mFailCount = 1;
}

void GlobalData::ResetLevelFailCount() {
    mFailLevelId = 0;
    mFailCount = 1;
}
