/*
 * Sets a sub-level's key mark from its table row and its pass mark from the save record, as one
 * pass at Init.
 */
#include "level/widget/UIRankItem.h"

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/LevelData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIRankItem, UIMonoBase, ObjPass, ObjKey)

void UIRankItem::Init(const LevelData* levelData, int stageId) {
    if (!levelData) {
        engine::Log::Error("没有获取到关卡数据");
        return;
    }
    if (engine::GameObject* key = ObjKey.Get()) key->SetActive(levelData->HasKey);
    LocalData* local = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = local ? local->StageLocalDataManagerAgent() : nullptr;
    StageLocalData* stage = stages ? stages->GetData(stageId, true) : nullptr;
    // Each lookup passes null on, so a missing save, stage or level entry ends as a null entry and
    // hides the pass mark.
    const LevelLocalData* entry = stage ? stage->FindLevelLocalData(levelData->Id) : nullptr;
    if (engine::GameObject* pass = ObjPass.Get()) pass->SetActive(entry && entry->IsLevelPassed());
}
