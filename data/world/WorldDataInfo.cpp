/*
 * Walks one world's stages in the order of its table row. StageIdList gives the order and
 * DicStageData the stage objects, so the neighbour lookups find a position in the list and then
 * resolve the id through the map. The row is borrowed, not copied, and the map stays empty until
 * WorldDataManager::Init fills it.
 */
#include "data/world/WorldDataInfo.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "data/world/WorldDataManager.h"

WorldDataInfo::WorldDataInfo(int worldId) : mWorldData(Kettlemoor::CommonFormManager::GetWorldData(worldId)) {}

const std::vector<int>& WorldDataInfo::StageIds() const {
    // Static, so the returned reference stays valid when there is no row or no list.
    static const std::vector<int> none;
    return mWorldData && mWorldData->StageIdList ? *mWorldData->StageIdList : none;
}

WorldStageDataInfo* WorldDataInfo::FirstStageData() const {
    const std::vector<int>& ids = StageIds();
    return ids.empty() ? nullptr : GetWorldStageDataInfo(ids.front());
}

WorldStageDataInfo* WorldDataInfo::LastStageData() const {
    const std::vector<int>& ids = StageIds();
    return ids.empty() ? nullptr : GetWorldStageDataInfo(ids.back());
}

WorldStageDataInfo* WorldDataInfo::GetWorldStageDataInfo(int stageId) const {
    const auto found = DicStageData.find(stageId);
    return found == DicStageData.end() ? nullptr : found->second.get();
}

WorldStageDataInfo* WorldDataInfo::GetPreWorldStageDataInfo(int stageId) const {
    const std::vector<int>& ids = StageIds();
    const auto found = std::find(ids.begin(), ids.end(), stageId);
    // The first stage has no predecessor; stepping back from begin() would be undefined.
    if (found == ids.end() || found == ids.begin()) return nullptr;
    return GetWorldStageDataInfo(*(found - 1));
}

WorldStageDataInfo* WorldDataInfo::GetNextWorldStageDataInfo(int stageId) const {
    const std::vector<int>& ids = StageIds();
    const auto found = std::find(ids.begin(), ids.end(), stageId);
    if (found == ids.end() || found + 1 == ids.end()) return nullptr;
    return GetWorldStageDataInfo(*(found + 1));
}

void WorldDataInfo::SeekStageDataInfo(const std::function<bool(WorldStageDataInfo*)>& callback, bool inOrder) const {
    if (!callback) return;
    const std::vector<int>& ids = StageIds();
    if (inOrder) {
        for (int id : ids) {
            // An id without an entry in DicStageData reaches the callback as null, so callbacks
            // have to check.
            if (callback(GetWorldStageDataInfo(id))) return;
        }
    } else {
        for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
            if (callback(GetWorldStageDataInfo(*it))) return;
        }
    }
}

bool WorldDataInfo::IsUnlocked() const {
    // Looks the world up again by id, so it has to be registered in the manager.
    return WorldDataManager::Instance()->GetWorldLatestLevelDataInfo(WorldId(), false) != nullptr;
}
