#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/ConfigEnums.h"
#include "data/tables/FormUpgrade.h"

namespace Kettlemoor {
class StageFormManager;
}

/// One upgrade item of a stage: its rows by level and what it raises.
class UpgradeInfo {
public:
    /// The item's rows, by their Level (copies of the stage's rows).
    std::map<int, UpgradeData> DicData;
    int ItemId = 0;
    UpgradeEnum UpgradeType = UpgradeEnum::Content;
    std::string Name;
    bool CanShow = false;
    /// Stations (Content) or foods (Food) the item upgrades.
    std::vector<int> TargetIdList;
    /// Further stations and foods raised with it.
    std::vector<int> TargetContentIdList;
    std::vector<int> TargetFoodIdList;
    /// The lowest opening level id among the stage rows that bring the targets into play; -1 when none.
    int OpenLevelId = -1;

    /// The highest Level among the rows.
    int MaxLevel() const { return mMaxLevel; }
    void SetMaxLevel(int value) { mMaxLevel = value; }

    bool ContainsUpgradeId(int upgradeId) const { return GetUpgradeDataById(upgradeId) != nullptr; }
    const UpgradeData* GetUpgradeDataById(int upgradeId) const;
    /// The row for that level, or null.
    const UpgradeData* GetLevelData(int level) const;

    /// Works out OpenLevelId from the stage's station or cooking-method rows.
    void SetOpenLevelId(const Kettlemoor::StageFormManager& stageFormManager);

private:
    int mMaxLevel = 0;
};
