/*
 * Keeps the save root and the run state, and decides when records are loaded, repaired and
 * written. Init has to come first, since InitLocalData needs a root to load into; the three
 * repairs then work on the loaded records. From there one shared dirty flag drives the work:
 * Update writes only when it is set, and OnDestroy runs the same pass a last time. The repairs
 * compare the records with the world, stage and task tables and return early when something they
 * need is null.
 */
#include "data/save/DataManager.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "data/registry/StageFormManager.h"
#include "engine/Log.h"

KM_REGISTER_COMPONENT(DataManager, engine::MonoBehaviour)

void DataManager::Init() {
    _globalData = std::make_unique<GlobalData>();
    _localData = std::make_unique<LocalData>();
}

void DataManager::InitLocalData() {
    if (!_localData) {
        engine::Log::Error("DataManager.InitLocalData before Init: no save root to load into");
        return;
    }
    _localData->Init();
    // Has to follow the load, because the repairs judge an old save by what its records contain.
    OldPlayerLocalDataReadjust();
}

void DataManager::Update() { SaveLocalData(); }

void DataManager::OnDestroy() {
    SaveLocalData();  // a duplicate has no save root and writes nothing
}

void DataManager::SaveLocalData() {
    if (!_localData || !mIsDirty || mStopped) return;
    // Cleared before the writing starts, so a change marked during the pass is kept for the next
    // one.
    mIsDirty = false;
    LocalData& data = *_localData;
    if (auto* record = data.CurrencyLocalDataAgent()) record->SaveLocalData();
    if (auto* record = data.EnergyLocalDataAgent()) record->SaveLocalData();
    if (auto* record = data.PropLocalDataManagerAgent()) record->SaveLocalData();
    if (auto* record = data.StageLocalDataManagerAgent()) record->SaveLocalData();
    if (auto* record = data.WorldLocalDataAgent()) record->SaveLocalData();
    if (auto* record = data.DailyLocalDataManager()) record->SaveLocalData();
    if (auto* record = data.PassCheckLocalDataManagerAgent()) record->SaveLocalData();
    if (auto* record = data.GuideLocalDataAgent()) record->SaveLocalData();
    if (auto* record = data.AudioLocalDataAgent()) record->SaveLocalData();
    if (auto* record = data.KeyTaskLocalDataAgent()) record->SaveLocalData();
    if (auto* record = data.EndlessRewardLocalDataAgent()) record->SaveLocalData();
}

void DataManager::OldPlayerLocalDataReadjust() {
    LocalDataReadjust_WorldLocalData();
    LocalDataReadjust_KeyTaskLocalData();
    LocalDataReadjust_GuideLocalData();
}

// Older versions opened the next world only from the map; a player whose last world's last stage
// has its gate completed gets that next world here (one per start).
void DataManager::LocalDataReadjust_WorldLocalData() {
    using Kettlemoor::CommonFormManager;
    LocalData& data = *_localData;
    StageLocalDataManager* stages = data.StageLocalDataManagerAgent();
    const std::vector<WorldData>* worlds = CommonFormManager::GetWorldDataList();
    if (!stages || !worlds) return;

    const int last = data.GetLatestOpenedWorldId();
    const auto row = std::find_if(worlds->begin(), worlds->end(), [last](const WorldData& w) { return w.Id == last; });
    // An id without a table row, or the last row of the table, has no next world to open.
    if (row == worlds->end() || row + 1 == worlds->end()) return;
    if (!row->StageIdList || row->StageIdList->empty()) return;

    const int lastStageId = row->StageIdList->back();
    StageLocalData* entry = stages->GetData(lastStageId, true);
    const UnlockLevelsData* gate = CommonFormManager::GetUnlockLevelsDataByStageId(lastStageId);
    if (!entry || !gate) return;
    // Gate ids are compared as progress, so a higher completed id counts too: with gate 12, a
    // completed 12 or 15 opens the next world and 11 does not.
    if (entry->UnlockDataId_TaskCompleted() >= gate->Id) data.AddNewOpenedWorldId((row + 1)->Id);
}

// Older versions kept completed key tasks per stage and no key count; count the keys again from the
// won key levels, less what the completed tasks spent.
void DataManager::LocalDataReadjust_KeyTaskLocalData() {
    using Kettlemoor::CommonFormManager;
    LocalData& data = *_localData;
    KeyTaskLocalData* keys = data.KeyTaskLocalDataAgent();
    StageLocalDataManager* stages = data.StageLocalDataManagerAgent();
    if (!keys || !stages) return;
    // Either a key or a completed task shows that the record is already in use, and a recount
    // would overwrite it. A save where both stay empty is counted again at each start, with the
    // same result.
    if (keys->KeyCount() != 0 || !keys->TaskIdList().empty()) return;

    std::vector<int> taskIds = keys->TaskIdList();
    for (const StageLocalData& entry : stages->StageLocalDataList()) {
        for (int id : entry.TaskIdList()) {
            // Keeps one copy of each id, so a task listed under two stages is paid for once.
            if (std::find(taskIds.begin(), taskIds.end(), id) == taskIds.end()) taskIds.push_back(id);
        }
    }
    int spent = 0;
    for (int id : taskIds) {
        // A task without a row spends nothing.
        if (const TaskData* task = CommonFormManager::GetTaskData(id)) spent += task->TargetCount;
    }

    int earned = 0;
    bool walkEnded = false;
    for (const StageLocalData& entry : stages->StageLocalDataList()) {
        if (walkEnded) break;
        // Owns the level table that the pointer below refers to, so that pointer is good only
        // within this pass of the loop.
        const Kettlemoor::StageFormManager forms(entry.StageId());
        const std::vector<LevelData>* levels = forms.GetLevelDataList();
        // A stage whose level table did not load adds no keys, but the walk goes on to the next
        // stage.
        if (!levels) continue;
        for (const LevelData& level : *levels) {
            const LevelLocalData* record = entry.FindLevelLocalData(level.Id);
            if (!record) {
                // The break leaves only the inner loop; this flag stops the outer one, so stages
                // later in the list are not counted.
                walkEnded = true;  // the first level never reached ends the count
                break;
            }
            if (level.HasKey && record->IsLevelPassed()) ++earned;
        }
    }

    // Seven won key levels and tasks costing 3 and 2 leave 2 keys; costs of 3 and 6 give -2, which
    // is raised to 0 below.
    int keyCount = earned - spent;
    if (keyCount < 0) {
        engine::Log::Warning("Key recount of an older save gave " + std::to_string(keyCount) + " keys (earned " +
                             std::to_string(earned) + ", spent " + std::to_string(spent) + "); keeping 0");
        keyCount = 0;
    }
    keys->SetTaskIdList(std::move(taskIds));
    keys->SetKeyCount(keyCount);
}

// Players past the first level of stage 2's point 13 finished the two map guides before they existed.
void DataManager::LocalDataReadjust_GuideLocalData() {
    LocalData& data = *_localData;
    GuideLocalData* guides = data.GuideLocalDataAgent();
    StageLocalDataManager* stages = data.StageLocalDataManagerAgent();
    // The comparison is strict: 201300 itself does not qualify, 201301 does.
    if (!guides || !stages || stages->LatestLevelId() <= 201300) return;

    // Works on a copy, so the record is assigned only when a guide was really added.
    std::vector<int> ids = guides->GuideIdList();
    bool added = false;
    for (UIGuideEnum guide : {UIGuideEnum::ClickNextWorld, UIGuideEnum::ClickLevelPoint}) {
        const int id = static_cast<int>(guide);
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
            added = true;
        }
    }
    if (added) guides->SetGuideIdList(std::move(ids));
}
