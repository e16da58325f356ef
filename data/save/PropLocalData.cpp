/*
 * Setters store the value as given, with no range check on the count, then mark the prop record
 * found through the current local data, if there is one.
 */
#include "data/save/PropLocalData.h"

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/PropLocalDataManager.h"

void PropLocalData::SetPropId(int value) {
    mPropId = value;
    SetDirty();
}

void PropLocalData::SetRemainCount(int value) {
    mRemainCount = value;
    SetDirty();
}

void PropLocalData::SetDirty() {
    LocalData* localData = DataManager::CurrentLocalData();
    if (PropLocalDataManager* owner = localData ? localData->PropLocalDataManagerAgent() : nullptr) owner->SetDirty();
}
