/*
 * Changes the count of boxes taken and marks its record for saving.
 */
#include "data/save/EndlessRewardLocalData.h"

void EndlessRewardLocalData::Init() {
    mGetRewardBoxCount = 0;
    SetDirty();
}

void EndlessRewardLocalData::SetGetRewardBoxCount(int value) {
    mGetRewardBoxCount = value;
    SetDirty();
}
