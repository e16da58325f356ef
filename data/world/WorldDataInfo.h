#pragma once

#include <functional>
#include <map>
#include <memory>

#include "data/tables/FormWorld.h"
#include "data/world/WorldStageDataInfo.h"

/// One world and its stages in play order.
class WorldDataInfo {
public:
    explicit WorldDataInfo(const WorldData* worldData) : mWorldData(worldData) {}
    /// Takes the world row by id (none: an empty world with id 0).
    explicit WorldDataInfo(int worldId);
    WorldDataInfo(const WorldDataInfo&) = delete;
    WorldDataInfo& operator=(const WorldDataInfo&) = delete;

    /// Stage id -> stage, one per entry of the row's StageIdList.
    std::map<int, std::unique_ptr<WorldStageDataInfo>> DicStageData;

    const WorldData* WorldDataAgent() const { return mWorldData; }
    int WorldId() const { return mWorldData ? mWorldData->Id : 0; }
    WorldStageDataInfo* FirstStageData() const;
    WorldStageDataInfo* LastStageData() const;

    WorldStageDataInfo* GetWorldStageDataInfo(int stageId) const;
    /// The stage before stageId in StageIdList; null for the first or one not in the world.
    WorldStageDataInfo* GetPreWorldStageDataInfo(int stageId) const;
    WorldStageDataInfo* GetNextWorldStageDataInfo(int stageId) const;
    /// Visits the stages in StageIdList order (or reversed) until callback answers true.
    void SeekStageDataInfo(const std::function<bool(WorldStageDataInfo*)>& callback, bool inOrder) const;
    /// Whether the world has a latest level point to play.
    bool IsUnlocked() const;

private:
    const std::vector<int>& StageIds() const;

    const WorldData* mWorldData = nullptr;
};
