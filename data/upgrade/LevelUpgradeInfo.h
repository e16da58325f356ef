#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/save/SaveJson.h"
#include "data/upgrade/UpgradeInfo.h"

/// A stage's upgrade items, grouped from its upgrade table, with the lookups of stations, foods,
/// the upgrade window and the map's progress text.
class LevelUpgradeInfo {
public:
    explicit LevelUpgradeInfo(int stageId) : mStageId(stageId) {}

    int StageId() const { return mStageId; }
    void SetStageId(int value) { mStageId = value; }

    /// Groups the stage's upgrade rows into items (in the order of each item's first row).
    void ParseUpgradeData(const Kettlemoor::StageFormManager& stageFormManager);
    /// Item id -> item, in item order.
    const Dictionary<int, UpgradeInfo>& GetDicUpgradeInfo() const { return mDicUpgradeInfo; }

    /// The first item of that type listing targetId with at least level rows -> its row for level.
    const UpgradeData* GetUpgradeData(int targetId, int level, UpgradeEnum upgradeType) const;
    const UpgradeData* GetLevelUpgradeData(int targetId, int level, UpgradeEnum upgradeType) const {
        return GetUpgradeData(targetId, level, upgradeType);
    }
    /// The item's row for that level; null when the item is missing or has fewer rows.
    const UpgradeData* GetLevelUpgradeData(int itemId, int level) const;
    /// The target's current upgrade level from this stage's progress entry (1 without entry).
    int GetTargetLevel(UpgradeEnum upgradeType, int targetId) const;
    /// An item's current level: the last target's level capped at targetMaxLevel; 0 without targets.
    int GetUpgradeTargetLevel(UpgradeEnum upgradeType, const std::vector<int>& upgradeTargetIdList,
                              int targetMaxLevel) const;
    /// The sum of the items' MaxLevel.
    int GetTotalLevel() const;
    /// "current/total" over the items open at the stage's latest level point; empty (with an error
    /// line) when the stage has no level point.
    std::string GetUpgradeMsg(int stageId) const;
    /// Calls callback for every item in item order.
    void Seek(const std::function<void(const UpgradeInfo&)>& callback) const;

private:
    Dictionary<int, UpgradeInfo> mDicUpgradeInfo;
    int mStageId = 0;
};
