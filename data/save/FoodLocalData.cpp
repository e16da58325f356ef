/*
 * Changes a food's id or level and passes the dirty mark to the stage record, since a food entry
 * is saved as part of it.
 */
#include "data/save/FoodLocalData.h"

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"

void FoodLocalData::SetFoodId(int value) {
    mFoodId = value;
    SetDirty();
}

void FoodLocalData::SetFoodLv(int value) {
    mFoodLv = value;
    SetDirty();
}

void FoodLocalData::SetDirty() {
    LocalData* localData = DataManager::CurrentLocalData();
    if (StageLocalDataManager* owner = localData ? localData->StageLocalDataManagerAgent() : nullptr) owner->SetDirty();
}
