/*
 * Changes one station's id or level and passes the dirty mark up to the stage record that contains
 * the entry.
 */
#include "data/save/ContentLocalData.h"

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"

void ContentLocalData::SetContentId(int value) {
    mContentId = value;
    SetDirty();
}

void ContentLocalData::SetContentLv(int value) {
    mContentLv = value;
    SetDirty();
}

void ContentLocalData::SetDirty() {
    LocalData* localData = DataManager::CurrentLocalData();
    // Without a save root or stage record the value is still stored, but nothing is marked.
    if (StageLocalDataManager* owner = localData ? localData->StageLocalDataManagerAgent() : nullptr) owner->SetDirty();
}
