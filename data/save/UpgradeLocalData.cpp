/*
 * Setters store the value and mark the stage record, since these entries have no record of their
 * own; with no current local data nothing is marked.
 */
#include "data/save/UpgradeLocalData.h"

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"

void UpgradeLocalData::SetStageId(int value) {
    mStageId = value;
    SetDirty();
}

void UpgradeLocalData::SetUpgradeItemId(int value) {
    mUpgradeItemId = value;
    SetDirty();
}

void UpgradeLocalData::SetDirty() {
    LocalData* localData = DataManager::CurrentLocalData();
    if (StageLocalDataManager* owner = localData ? localData->StageLocalDataManagerAgent() : nullptr) owner->SetDirty();
}
