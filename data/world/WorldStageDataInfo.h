#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/registry/StageFormManager.h"
#include "data/tables/FormStage.h"
#include "data/tables/FormUnlockLevels.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "data/world/LevelInfo.h"
#include "data/world/WorldLevelDataInfo.h"

class WorldDataInfo;

/// One stage of one world: its row, its tables, its upgrade items and its level points.
class WorldStageDataInfo {
public:
    WorldStageDataInfo(int worldId, WorldDataInfo* world);
    WorldStageDataInfo(const WorldStageDataInfo&) = delete;
    WorldStageDataInfo& operator=(const WorldStageDataInfo&) = delete;

    /// Loads the stage's row and tables and builds its points; a stage id without a row is an error
    /// line and leaves the stage empty.
    void Init(int stageId);

    WorldDataInfo* WorldDataInfoAgent() const { return mWorldDataInfo; }
    const StageData* StageDataAgent() const { return _stageData; }
    const Kettlemoor::StageFormManager* StageFormManagerAgent() const { return _stageFormManagerAgent.get(); }
    LevelUpgradeInfo* LevelUpgrade() const { return _levelUpgrade.get(); }
    int WorldId() const { return mWorldId; }
    /// The stage row's Id; 0 for a stage without row.
    int StageId() const { return _stageData ? _stageData->Id : 0; }

    /// The point numbers, in the order their first rows stand in the level table.
    std::vector<int> LevelList;
    /// One entry per level row with a key, in table order.
    std::vector<LevelInfo> KeyLevelInfoList;

    WorldLevelDataInfo* FirstLevelDataInfo() const;
    WorldLevelDataInfo* LastLevelDataInfo() const;

    /// The level row with that id, or null.
    const LevelData* GetLevelData(int levelId) const;
    WorldLevelDataInfo* GetWorldLevelDataInfo(int level) const;
    /// The point before level in LevelList; null for the first or an unknown one.
    WorldLevelDataInfo* GetPrevLevel(int level) const;
    WorldLevelDataInfo* GetNextLevel(int level) const;
    /// The points whose first row lies in the gate's range, in LevelList order.
    std::vector<WorldLevelDataInfo*> GetUnlockedLevelDataList(const UnlockLevelsData* gate) const;

    using PointCallback = std::function<bool(WorldLevelDataInfo*)>;
    /// Visits the points in order until callback answers true.
    void SeekLevelDataInfo(const PointCallback& callback) const;
    /// From point level toward the end, until callback answers true.
    void SearchBackwards(int level, const PointCallback& callback) const;
    /// From point level toward the start, until callback answers true.
    void SearchForward(int level, const PointCallback& callback) const;

private:
    int IndexOf(int level) const;

    WorldDataInfo* mWorldDataInfo = nullptr;
    const StageData* _stageData = nullptr;
    std::unique_ptr<Kettlemoor::StageFormManager> _stageFormManagerAgent;
    std::unique_ptr<LevelUpgradeInfo> _levelUpgrade;
    /// Point number -> point (map nodes keep their address).
    mutable std::map<int, WorldLevelDataInfo> mDicLevelDataInfo;
    int mWorldId = 0;
};
