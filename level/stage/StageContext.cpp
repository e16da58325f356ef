/*
 * Finds the running stage's data afresh on each call and stores nothing, so answers follow a
 * change of level or stage. Tables, Upgrades and StageRow all go through StageInfo.
 */
#include "level/stage/StageContext.h"

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldStageDataInfo.h"
#include "level/LevelManager.h"
#include "level/food/FoodPool.h"
#include "level/stage/StageManager.h"

namespace StageContext {

namespace {
const WorldStageDataInfo* StageInfo() {
    // The level's own stage data wins; otherwise the static StageId is looked up, which also works
    // without a level manager. A negative id means no stage.
    if (LevelManager* lm = LevelManager::Instance(); lm && lm->CurrentWoldStageData) return lm->CurrentWoldStageData;
    if (LevelManager::StageId < 0) return nullptr;
    return WorldDataManager::Instance()->GetWorldStageDataInfo(LevelManager::StageId);
}
}  // namespace

const Kettlemoor::StageFormManager* Tables() {
    const WorldStageDataInfo* stage = StageInfo();
    return stage ? stage->StageFormManagerAgent() : nullptr;
}

LevelUpgradeInfo* Upgrades() {
    const WorldStageDataInfo* stage = StageInfo();
    return stage ? stage->LevelUpgrade() : nullptr;
}

const StageData* StageRow() {
    const WorldStageDataInfo* stage = StageInfo();
    return stage ? stage->StageDataAgent() : nullptr;
}

StageLocalData* SaveRecord() {
    LocalData* localData = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = localData ? localData->StageLocalDataManagerAgent() : nullptr;
    // Goes by StageId directly, and a call can add a record to the save.
    return stages ? stages->GetData(LevelManager::StageId, true) : nullptr;
}

FoodPool* Pool() {
    LevelManager* lm = LevelManager::Instance();
    // The level manager keeps ownership, so the pointer must not outlive it.
    return lm ? lm->FoodPoolAgent.get() : nullptr;
}

StageManager* Stage() { return StageManager::Current(); }

}  // namespace StageContext
