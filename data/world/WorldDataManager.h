#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/save/StageLocalData.h"
#include "data/tables/FormUnlockLevels.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "data/world/WorldDataInfo.h"
#include "framework/singleton/Singleton.h"

/// The content tree (worlds, their stages in order, each stage's level points) and the progression
/// questions asked of it. It holds no progress: answers read the save records when asked, and some
/// questions make the stage entry or level records they look at.
class WorldDataManager : public Singleton<WorldDataManager> {
public:
    /// Builds the model from the tables (loading every stage's tables), then calls onLoaded. Without
    /// a world table: an error line, an empty model and no call.
    void Init(const std::function<void()>& onLoaded = nullptr);

    /// Visits the worlds in world table order until callback answers true.
    void Seek(const std::function<bool(WorldDataInfo*)>& callback) const;
    WorldDataInfo* GetWorldDataInfo(int worldId) const;
    /// The world of the table row after worldId's row.
    WorldDataInfo* GetNextWorldDataInfo(int worldId) const;
    /// The first world that has the stage.
    WorldDataInfo* GetWorldDataInfoByStageId(int stageId) const;
    /// The id of the (last) world that has the stage; -1 when none.
    int GetWorldIdByStageId(int stageId) const;
    WorldStageDataInfo* GetWorldStageDataInfo(int stageId) const;
    LevelUpgradeInfo* GetLevelUpgradeInfo(int stageId) const;
    /// The level point holding a row with that id.
    WorldLevelDataInfo* GetLevelDataInfo(int levelId) const;
    WorldDataInfo* GetLatestOpenedWorldDataInfo() const;

    // Latest level point: the last passed one (isPassed) or the next one to play.
    WorldLevelDataInfo* GetLatestLevelDataInfo(bool isPassed) const;
    WorldLevelDataInfo* GetWorldLatestLevelDataInfo(const WorldDataInfo* world, bool isPassed) const;
    WorldLevelDataInfo* GetWorldLatestLevelDataInfo(int worldId, bool isPassed) const;
    WorldLevelDataInfo* GetLatestLevelDataInfo(const WorldStageDataInfo* stage, bool isPassed) const;
    WorldLevelDataInfo* GetLatestLevelDataInfo(int stageId, bool isPassed) const;

    /// The gate rule: open when no gate holds the level, or its gate is the first, or the stage of the
    /// gate before has completed that gate. False without a gate table.
    bool IsLevelOpen(int levelId) const;
    bool IsLevelOpen(const WorldLevelDataInfo* point) const;
    /// Whether the point before this one (in its stage, else the last of the previous stage of its
    /// world) is passed; true when there is none.
    bool IsPrevLevelPassed(const WorldLevelDataInfo* point) const;
    /// Key levels of the stage inside the gate's range that the entry has passed.
    int GetAlreadyObtainedKey(const StageLocalData* entry, const WorldStageDataInfo* stage,
                              const UnlockLevelsData* gate) const;

    // Next-point search (nothing in the game calls it).
    WorldLevelDataInfo* GetNextLevelDataInfo(int worldId, const WorldLevelDataInfo* point) const;
    WorldLevelDataInfo* GetNextNotPassedLevelDataInfo(const WorldDataInfo* world, int stageId) const;
    WorldLevelDataInfo* GetPrevNotPassedLevelDataInfo(const WorldDataInfo* world, int stageId) const;

private:
    friend class Singleton<WorldDataManager>;
    WorldDataManager() = default;

    /// World id -> world, in world table order.
    std::vector<std::unique_ptr<WorldDataInfo>> mDicWorldDataInfo;
};
