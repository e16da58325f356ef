/*
 * Each setter stores its value and then flags the whole pass-check record, even when the value is
 * unchanged. That record is looked up through the current local data, so with none current nothing
 * is flagged.
 */
#include "data/save/PassCheckLocalData.h"

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/PassCheckLocalDataManager.h"

void PassCheckLocalData::SetId(int value) {
    mId = value;
    SetDirty();
}

void PassCheckLocalData::SetFreeItemState(PassCheckRewardState value) {
    mFreeItemState = value;
    SetDirty();
}

void PassCheckLocalData::SetAdItemState(PassCheckRewardState value) {
    mAdItemState = value;
    SetDirty();
}

void PassCheckLocalData::SetDirty() {
    LocalData* localData = DataManager::CurrentLocalData();
    if (PassCheckLocalDataManager* owner = localData ? localData->PassCheckLocalDataManagerAgent() : nullptr) {
        owner->SetDirty();
    }
}
