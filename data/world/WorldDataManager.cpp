/*
 * Builds the worlds and their stages from the world table and combines them with the save data to
 * tell which level point is passed, open or next to play. Init has to run first, since the lookups
 * search only mDicWorldDataInfo, in table order. Passed state comes from a stage's save entry,
 * gate state from the unlock table plus the completed gate id in such an entry. Returned worlds
 * and stages belong to the manager and die with the next Init.
 */
#include "data/world/WorldDataManager.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"

namespace {

/// The stage's progress entry, made when missing; null without save data.
StageLocalData* StageEntry(int stageId) {
    LocalData* localData = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = localData ? localData->StageLocalDataManagerAgent() : nullptr;
    return stages ? stages->GetData(stageId, true) : nullptr;
}

/// Whether the entry holds a passed record for the level (the record is not made).
bool HasPassed(const StageLocalData* entry, int levelId) {
    const LevelLocalData* record = entry ? entry->FindLevelLocalData(levelId) : nullptr;
    return record && record->IsLevelPassed();
}

/// Whether the point's first row is passed.
bool IsPointPassed(const StageLocalData* entry, const WorldLevelDataInfo* point) {
    const LevelData* first = point ? point->FirstLevelData() : nullptr;
    return first && HasPassed(entry, first->Id);
}

/// The next-point search's test: a row not passed (asking makes its record).
bool RowNotPassed(StageLocalData* entry, const LevelData* row) { return !entry || !entry->IsLevelPassed(row->Id); }

// The direction decides which records get made, because the scan stops at the first row not
// passed. Without save data the first row already counts, while a point without rows answers
// false.
bool AnyRowNotPassed(StageLocalData* entry, const WorldLevelDataInfo* point, bool firstToLast) {
    if (firstToLast) {
        for (const LevelData* row : point->LevelDataList) {
            if (RowNotPassed(entry, row)) return true;
        }
    } else {
        for (auto it = point->LevelDataList.rbegin(); it != point->LevelDataList.rend(); ++it) {
            if (RowNotPassed(entry, *it)) return true;
        }
    }
    return false;
}

}  // namespace

void WorldDataManager::Init(const std::function<void()>& onLoaded) {
    // Destroys the worlds and stages built before, so pointers taken after an earlier Init must
    // not be used any more. When the table is missing, the manager stays empty and onLoaded is not
    // called.
    mDicWorldDataInfo.clear();
    const std::vector<WorldData>* worlds = Kettlemoor::CommonFormManager::GetWorldDataList();
    if (!worlds) {
        engine::Log::Error("没有获取到世界信息数据表");
        return;
    }
    for (const WorldData& row : *worlds) {
        if (GetWorldDataInfo(row.Id)) {
            engine::Log::Error("World listed twice, WorldId: " + std::to_string(row.Id));
            continue;
        }
        auto world = std::make_unique<WorldDataInfo>(&row);
        if (row.StageIdList) {
            for (int stageId : *row.StageIdList) {
                if (world->DicStageData.count(stageId) != 0) {
                    engine::Log::Error("Stage listed twice in world " + std::to_string(row.Id) +
                                       ", StageId: " + std::to_string(stageId));
                    continue;
                }
                // The stage gets its world as a raw pointer, which stays valid because moving the
                // unique_ptr into the list leaves the object where it is.
                auto stage = std::make_unique<WorldStageDataInfo>(row.Id, world.get());
                stage->Init(stageId);
                world->DicStageData.emplace(stageId, std::move(stage));
            }
        }
        mDicWorldDataInfo.push_back(std::move(world));
    }
    if (onLoaded) onLoaded();
}

void WorldDataManager::Seek(const std::function<bool(WorldDataInfo*)>& callback) const {
    if (!callback) return;
    for (const auto& world : mDicWorldDataInfo) {
        if (callback(world.get())) return;
    }
}

WorldDataInfo* WorldDataManager::GetWorldDataInfo(int worldId) const {
    for (const auto& world : mDicWorldDataInfo) {
        if (world->WorldId() == worldId) return world.get();
    }
    return nullptr;
}

WorldDataInfo* WorldDataManager::GetNextWorldDataInfo(int worldId) const {
    const WorldData* next = Kettlemoor::CommonFormManager::GetNextWorldData(worldId);
    return next ? GetWorldDataInfo(next->Id) : nullptr;
}

WorldDataInfo* WorldDataManager::GetWorldDataInfoByStageId(int stageId) const {
    for (const auto& world : mDicWorldDataInfo) {
        if (world->GetWorldStageDataInfo(stageId)) return world.get();
    }
    return nullptr;
}

int WorldDataManager::GetWorldIdByStageId(int stageId) const {
    int worldId = -1;
    for (const auto& world : mDicWorldDataInfo) {
        // No early exit, so a stage listed in worlds 1 and 2, in that order, gives 2, whereas
        // GetWorldDataInfoByStageId gives world 1.
        if (world->GetWorldStageDataInfo(stageId)) worldId = world->WorldId();
    }
    return worldId;
}

WorldStageDataInfo* WorldDataManager::GetWorldStageDataInfo(int stageId) const {
    for (const auto& world : mDicWorldDataInfo) {
        if (WorldStageDataInfo* stage = world->GetWorldStageDataInfo(stageId)) return stage;
    }
    return nullptr;
}

LevelUpgradeInfo* WorldDataManager::GetLevelUpgradeInfo(int stageId) const {
    const WorldStageDataInfo* stage = GetWorldStageDataInfo(stageId);
    return stage ? stage->LevelUpgrade() : nullptr;
}

WorldLevelDataInfo* WorldDataManager::GetLevelDataInfo(int levelId) const {
    // Carries the match out of the nested callbacks: once set, it ends the stage walk and then the
    // world loop. A level id of any rank finds its point, since the point's rows are compared one
    // by one.
    WorldLevelDataInfo* result = nullptr;
    for (const auto& world : mDicWorldDataInfo) {
        world->SeekStageDataInfo(
            [&](WorldStageDataInfo* stage) {
                if (!stage) return false;
                stage->SeekLevelDataInfo([&](WorldLevelDataInfo* point) {
                    for (auto row = point->LevelDataList.rbegin(); row != point->LevelDataList.rend(); ++row) {
                        if ((*row)->Id == levelId) {
                            result = point;
                            return true;
                        }
                    }
                    return false;
                });
                return result != nullptr;
            },
            true);
        if (result) return result;
    }
    return nullptr;
}

WorldDataInfo* WorldDataManager::GetLatestOpenedWorldDataInfo() const {
    const LocalData* localData = DataManager::CurrentLocalData();
    return localData ? GetWorldDataInfo(localData->GetLatestOpenedWorldId()) : nullptr;
}

WorldLevelDataInfo* WorldDataManager::GetLatestLevelDataInfo(bool isPassed) const {
    WorldDataInfo* world = GetLatestOpenedWorldDataInfo();
    if (!world) return nullptr;
    // The latest opened world is tried first and earlier opened ones only if it has no match. With
    // isPassed false, a finished world therefore falls back to an open point left in a previous
    // one.
    if (WorldLevelDataInfo* point = GetWorldLatestLevelDataInfo(world, isPassed)) return point;

    const LocalData* localData = DataManager::CurrentLocalData();
    int worldId = world->WorldId();
    const WorldLocalData* opened = localData ? localData->WorldLocalDataAgent() : nullptr;
    const size_t openedCount = opened ? opened->OpenedWorldIdList().size() : 0;
    // Each opened world is visited once at most, also when the opened list is odd.
    for (size_t guard = 0; localData && guard < openedCount; ++guard) {
        const int prev = localData->GetPrevOpenedWorldId(worldId);
        if (prev == -1 || prev == worldId) return nullptr;
        if (WorldLevelDataInfo* point = GetWorldLatestLevelDataInfo(GetWorldDataInfo(prev), isPassed)) return point;
        worldId = prev;
    }
    return nullptr;
}

WorldLevelDataInfo* WorldDataManager::GetWorldLatestLevelDataInfo(const WorldDataInfo* world, bool isPassed) const {
    if (!world) return nullptr;
    WorldLevelDataInfo* result = nullptr;
    // Visits the last stage first, so the furthest stage with a match wins. Null stages pass
    // through, as the stage overload answers null for them.
    world->SeekStageDataInfo(
        [&](WorldStageDataInfo* stage) {
            result = GetLatestLevelDataInfo(stage, isPassed);
            return result != nullptr;
        },
        false);
    return result;
}

WorldLevelDataInfo* WorldDataManager::GetWorldLatestLevelDataInfo(int worldId, bool isPassed) const {
    return GetWorldLatestLevelDataInfo(GetWorldDataInfo(worldId), isPassed);
}

WorldLevelDataInfo* WorldDataManager::GetLatestLevelDataInfo(const WorldStageDataInfo* stage, bool isPassed) const {
    if (!stage) return nullptr;
    const StageLocalData* entry = StageEntry(stage->StageId());
    WorldLevelDataInfo* passed = nullptr;
    stage->SeekLevelDataInfo([&](WorldLevelDataInfo* point) {
        // Overwritten by each passed point and never stopped early, so the last one counts even
        // after a gap: with points 1, 2 and 4 passed, 4 is kept and the next point is looked for
        // after 4, not at 3.
        if (IsPointPassed(entry, point)) passed = point;
        return false;
    });
    if (isPassed) return passed;
    WorldLevelDataInfo* next = passed ? stage->GetNextLevel(passed->Level) : stage->FirstLevelDataInfo();
    // A next point behind a closed gate gives null rather than an earlier point.
    return next && IsLevelOpen(next) ? next : nullptr;
}

WorldLevelDataInfo* WorldDataManager::GetLatestLevelDataInfo(int stageId, bool isPassed) const {
    return GetLatestLevelDataInfo(GetWorldStageDataInfo(stageId), isPassed);
}

bool WorldDataManager::IsLevelOpen(int levelId) const {
    const std::vector<UnlockLevelsData>* gates = Kettlemoor::CommonFormManager::GetUnlockLevelsDataList();
    if (!gates) return false;
    const UnlockLevelsData* prev = nullptr;
    for (const UnlockLevelsData& gate : *gates) {
        if (FormExtension::Contains(gate, levelId)) {
            if (!prev) return true;
            const StageLocalData* entry = StageEntry(prev->StageId);
            // The completed id is read from the previous gate's stage, which may differ from this
            // level's stage. Gate ids ascend, so >= also accepts later gates: with previous gate
            // 5, a stored 5 or 7 opens the level and 4 does not.
            return entry && entry->UnlockDataId_TaskCompleted() >= prev->Id;
        }
        prev = &gate;
    }
    // A level outside every gate is open, unlike the missing table above, which closes everything.
    return true;
}

bool WorldDataManager::IsLevelOpen(const WorldLevelDataInfo* point) const {
    const LevelData* first = point ? point->FirstLevelData() : nullptr;
    return first && IsLevelOpen(first->Id);
}

bool WorldDataManager::IsPrevLevelPassed(const WorldLevelDataInfo* point) const {
    if (!point) return false;
    const WorldStageDataInfo* stage = GetWorldStageDataInfo(point->StageId);
    const WorldLevelDataInfo* prev = stage ? stage->GetPrevLevel(point->Level) : nullptr;
    // The first point of a stage is measured against the last point of the stage before it in the
    // same world. Where neither exists, as at the start of a world, nothing has to be passed and
    // the answer is true.
    if (!prev) {
        const WorldDataInfo* world = GetWorldDataInfoByStageId(point->StageId);
        const WorldStageDataInfo* prevStage = world ? world->GetPreWorldStageDataInfo(point->StageId) : nullptr;
        prev = prevStage ? prevStage->LastLevelDataInfo() : nullptr;
        if (!prev) return true;
    }
    return IsPointPassed(StageEntry(prev->StageId), prev);
}

int WorldDataManager::GetAlreadyObtainedKey(const StageLocalData* entry, const WorldStageDataInfo* stage,
                                            const UnlockLevelsData* gate) const {
    if (!entry || !stage || !gate) return 0;
    int keys = 0;
    for (const LevelInfo& key : stage->KeyLevelInfoList) {
        // Reads through HasPassed, which makes no records, so counting adds nothing to the save
        // data. Of five key levels, three behind the gate and two of those passed, the result is
        // 2.
        if (FormExtension::Contains(*gate, key.LevelId()) && HasPassed(entry, key.LevelId())) ++keys;
    }
    return keys;
}

WorldLevelDataInfo* WorldDataManager::GetNextNotPassedLevelDataInfo(const WorldDataInfo* world, int stageId) const {
    if (!world) return nullptr;
    // The stage of stageId itself is not searched; the walk starts with the one after it and ends
    // when the list runs out or an id has no stage.
    for (WorldStageDataInfo* stage = world->GetNextWorldStageDataInfo(stageId); stage;
         stage = world->GetNextWorldStageDataInfo(stage->StageId())) {
        StageLocalData* entry = StageEntry(stage->StageId());
        WorldLevelDataInfo* result = nullptr;
        if (const WorldLevelDataInfo* first = stage->FirstLevelDataInfo()) {
            stage->SearchBackwards(first->Level, [&](WorldLevelDataInfo* point) {
                if (AnyRowNotPassed(entry, point, true)) result = point;
                return result != nullptr;
            });
        }
        if (result) return result;
    }
    return nullptr;
}

WorldLevelDataInfo* WorldDataManager::GetPrevNotPassedLevelDataInfo(const WorldDataInfo* world, int stageId) const {
    if (!world) return nullptr;
    // Mirror of the next-stage search: stages run backwards, and in each the search begins at the
    // last point and tests a point's rows from its last.
    for (WorldStageDataInfo* stage = world->GetPreWorldStageDataInfo(stageId); stage;
         stage = world->GetPreWorldStageDataInfo(stage->StageId())) {
        StageLocalData* entry = StageEntry(stage->StageId());
        WorldLevelDataInfo* result = nullptr;
        if (const WorldLevelDataInfo* last = stage->LastLevelDataInfo()) {
            stage->SearchForward(last->Level, [&](WorldLevelDataInfo* point) {
                if (AnyRowNotPassed(entry, point, false)) result = point;
                return result != nullptr;
            });
        }
        if (result) return result;
    }
    return nullptr;
}

WorldLevelDataInfo* WorldDataManager::GetNextLevelDataInfo(int worldId, const WorldLevelDataInfo* point) const {
    const WorldDataInfo* world = GetWorldDataInfo(worldId);
    if (!world || !point || point->LevelDataList.empty()) return nullptr;
    const WorldStageDataInfo* stage = world->GetWorldStageDataInfo(point->StageId);
    const std::vector<LevelData>* rows =
        stage && stage->StageFormManagerAgent() ? stage->StageFormManagerAgent()->GetLevelDataList() : nullptr;

    // Table position of the point's last row, or -1 when the row or the stage is not found; then
    // only the other stages are searched.
    int r = -1;
    if (rows) {
        const int lastId = point->LevelDataList.back()->Id;
        const auto found =
            std::find_if(rows->begin(), rows->end(), [lastId](const LevelData& row) { return row.Id == lastId; });
        if (found != rows->end()) r = static_cast<int>(found - rows->begin());
    }
    // True only if rows, and with it stage, is non-null, so the searches below may dereference
    // both.
    const bool found = r >= 0;
    const int lastPosition = rows ? static_cast<int>(rows->size()) - 1 : -1;
    StageLocalData* entry = StageEntry(point->StageId);
    WorldLevelDataInfo* result = nullptr;
    // Turns a row position into its level point: an id of 10203 gives 102. The position has to lie
    // inside the table, which holds for r because it is raised only when it is not the last.
    auto levelOfRow = [&](int position) { return Utils::GetLevel((*rows)[static_cast<size_t>(position)].Id); };

    if (found && r != lastPosition) {
        stage->SearchBackwards(levelOfRow(r), [&](WorldLevelDataInfo* p) {
            if (AnyRowNotPassed(entry, p, true)) result = p;
            return result != nullptr;
        });
        ++r;
    }
    if (!result) result = GetNextNotPassedLevelDataInfo(world, point->StageId);
    if (!result && found) {
        if (r == lastPosition) {
            result = GetPrevNotPassedLevelDataInfo(world, point->StageId);
        } else {
            stage->SearchForward(levelOfRow(r), [&](WorldLevelDataInfo* p) {
                if (AnyRowNotPassed(entry, p, false)) result = p;
                return result != nullptr;
            });
        }
    }
    // Last resort, also when the row was not found or looking back inside the stage gave nothing.
    if (!result) result = GetPrevNotPassedLevelDataInfo(world, point->StageId);
    return result;
}
