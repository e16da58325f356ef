/*
 * Keeps stage entries in a list sorted by id, together with the latest level id. GetData is the
 * way in: it searches the stored entries first and makes a missing one only on request.
 */
#include "data/save/StageLocalDataManager.h"

#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"

void StageLocalDataManager::Init() {
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    if (!config) engine::Log::Error("GlobalConfig is null: a new player's latest level is 0");
    mStageLocalDataList.clear();
    mLatestLevelId = config ? config->InitLevelId : 0;
    SetDirty();
}

void StageLocalDataManager::SetStageLocalDataList(std::list<StageLocalData> value) {
    mStageLocalDataList = std::move(value);
    SetDirty();
}

void StageLocalDataManager::SetLatestLevelId(int value) {
    mLatestLevelId = value;
    SetDirty();
}

StageLocalData* StageLocalDataManager::GetData(int stageId, bool autoCreate) {
    for (StageLocalData& entry : mStageLocalDataList) {
        if (entry.StageId() == stageId) return &entry;
    }
    if (!autoCreate) return nullptr;
    // The search above covers stored entries only, so each such call makes a new blank entry, and
    // changes to it are not found by the next call.
    if (stageId <= 0) return &mUnstoredEntries.emplace_back(stageId);
    // Added at the end, then sorted into place: stages 1 and 3 plus a new 2 become 1, 2, 3.
    StageLocalData& made = mStageLocalDataList.emplace_back(stageId);
    // Stable, and the nodes stay where they are: entries handed out earlier remain valid.
    mStageLocalDataList.sort(
        [](const StageLocalData& a, const StageLocalData& b) { return a.StageId() < b.StageId(); });
    if (DataManager* manager = DataManager::Current()) manager->SetDirty();
    return &made;
}
