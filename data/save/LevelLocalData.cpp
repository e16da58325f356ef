/*
 * Changes a level's results and passes the dirty mark to the stage record, which the level entry
 * is saved with.
 */
#include "data/save/LevelLocalData.h"

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"

void LevelLocalData::SetIsLevelPassed(bool value) {
    mIsLevelPassed = value;
    SetDirty();
}

void LevelLocalData::SetEnterLevelCount(int value) {
    mEnterLevelCount = value;
    SetDirty();
}

void LevelLocalData::SetResultValue(int value) {
    mResultValue = value;
    SetDirty();
}

void LevelLocalData::SetDirty() {
    LocalData* localData = DataManager::CurrentLocalData();
    // Looked up on each call, so the mark reaches the stage record held now, even after a reload.
    if (StageLocalDataManager* owner = localData ? localData->StageLocalDataManagerAgent() : nullptr) owner->SetDirty();
}
