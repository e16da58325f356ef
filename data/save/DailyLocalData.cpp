/*
 * Changes one sign-in day and marks the daily record, which is looked up again through the current
 * data manager on each call.
 */
#include "data/save/DailyLocalData.h"

#include "data/save/DailyLocalDataManager.h"
#include "data/save/DataManager.h"
#include "data/save/LocalData.h"

void DailyLocalData::SetId(int value) {
    mId = value;
    SetDirty();
}

void DailyLocalData::SetState(DailyRewardState value) {
    mState = value;
    SetDirty();
}

void DailyLocalData::SetDirty() {
    LocalData* localData = DataManager::CurrentLocalData();
    // Does nothing while there is no save root or daily record.
    if (DailyLocalDataManager* owner = localData ? localData->DailyLocalDataManager() : nullptr) owner->SetDirty();
}
