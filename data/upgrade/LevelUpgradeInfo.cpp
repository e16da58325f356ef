/*
 * Groups a stage's upgrade rows into items and answers which row, level or progress text belongs
 * to them. ParseUpgradeData copies the rows from the form manager and has to run before the
 * lookups find anything. The levels reached are not kept here but read from the save entry of
 * mStageId at each call. Returned row pointers point into mDicUpgradeInfo, so the next parse
 * invalidates them.
 */
#include "data/upgrade/LevelUpgradeInfo.h"

#include <algorithm>

#include "data/registry/StageFormManager.h"
#include "data/save/DataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"

namespace {

void Append(std::vector<int>& to, const std::optional<std::vector<int>>& from) {
    if (from && !from->empty()) to.insert(to.end(), from->begin(), from->end());
}

}  // namespace

void LevelUpgradeInfo::ParseUpgradeData(const Kettlemoor::StageFormManager& stageFormManager) {
    const std::vector<UpgradeData>* rows = stageFormManager.GetUpgradeDataList();
    if (!rows) {
        engine::Log::Error("没有获取到升级数据信息");
        return;
    }
    // Cleared only once the rows are known to exist, so a failed fetch leaves the earlier items in
    // place.
    mDicUpgradeInfo.Clear();
    for (const UpgradeData& row : *rows) {
        UpgradeInfo* item = mDicUpgradeInfo.Find(row.ItemId);
        if (!item) {
            // An item's first row alone fixes its name, type, visibility and targets; later rows
            // with the same ItemId add only their level.
            UpgradeInfo made;
            made.ItemId = row.ItemId;
            made.Name = row.Name;
            made.UpgradeType = row.UpgradeType;
            made.CanShow = row.CanShow;
            Append(made.TargetIdList, row.TargetIdList);
            Append(made.TargetContentIdList, row.TargetContentIdList);
            Append(made.TargetFoodIdList, row.TargetFoodIdList);
            // Reads UpgradeType and TargetIdList, so both must be filled before this call.
            made.SetOpenLevelId(stageFormManager);
            mDicUpgradeInfo.TryAdd(row.ItemId, std::move(made));
            item = mDicUpgradeInfo.Find(row.ItemId);
        }
        item->DicData.insert_or_assign(row.Level, row);
        item->SetMaxLevel(std::max(item->MaxLevel(), row.Level));
    }
}

const UpgradeData* LevelUpgradeInfo::GetUpgradeData(int targetId, int level, UpgradeEnum upgradeType) const {
    for (const auto& [itemId, item] : mDicUpgradeInfo) {
        if (item.UpgradeType != upgradeType) continue;
        if (std::find(item.TargetIdList.begin(), item.TargetIdList.end(), targetId) == item.TargetIdList.end())
            continue;
        // The row count stands in for the highest level, which fits levels numbered from 1 without
        // gaps: with three rows, level 4 moves on to the next item. Level 3 ends the search here,
        // even if its key is missing and the answer is null.
        if (static_cast<int>(item.DicData.size()) < level) continue;
        return item.GetLevelData(level);
    }
    return nullptr;
}

const UpgradeData* LevelUpgradeInfo::GetLevelUpgradeData(int itemId, int level) const {
    const UpgradeInfo* item = mDicUpgradeInfo.Find(itemId);
    if (!item || static_cast<int>(item->DicData.size()) < level) return nullptr;
    return item->GetLevelData(level);
}

int LevelUpgradeInfo::GetTargetLevel(UpgradeEnum upgradeType, int targetId) const {
    LocalData* localData = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = localData ? localData->StageLocalDataManagerAgent() : nullptr;
    StageLocalData* entry = stages ? stages->GetData(mStageId, true) : nullptr;
    if (!entry) return 1;
    return upgradeType == UpgradeEnum::Food ? entry->GetFoodLevel(targetId) : entry->GetContentLevel(targetId);
}

int LevelUpgradeInfo::GetUpgradeTargetLevel(UpgradeEnum upgradeType, const std::vector<int>& upgradeTargetIdList,
                                            int targetMaxLevel) const {
    // The upgrade service raises an item's targets together, so they share one level.
    int level = 0;
    for (int target : upgradeTargetIdList) level = std::min(GetTargetLevel(upgradeType, target), targetMaxLevel);
    return level;
}

int LevelUpgradeInfo::GetTotalLevel() const {
    int total = 0;
    for (const auto& [itemId, item] : mDicUpgradeInfo) total += item.MaxLevel();
    return total;
}

std::string LevelUpgradeInfo::GetUpgradeMsg(int stageId) const {
    WorldDataManager* world = WorldDataManager::Instance();
    // The latest passed point decides which items are open; before the first pass the next
    // playable point stands in.
    const WorldLevelDataInfo* ref = world->GetLatestLevelDataInfo(stageId, true);
    if (!ref) ref = world->GetLatestLevelDataInfo(stageId, false);
    const LevelData* first = ref ? ref->FirstLevelData() : nullptr;
    if (!first) {
        engine::Log::Error("没有获取到当前场景内第一关的信息");
        return "";
    }
    int current = 0;
    int total = 0;
    for (const auto& [itemId, item] : mDicUpgradeInfo) {
        total += item.MaxLevel();
        // Items not yet open still count in the total: with two items of max level 3, one closed
        // and one at level 2, the text is "2/6". An OpenLevelId of -1 passes this test as open.
        if (first->Id >= item.OpenLevelId)
            current += GetUpgradeTargetLevel(item.UpgradeType, item.TargetIdList, item.MaxLevel());
    }
    return std::to_string(current) + "/" + std::to_string(total);
}

void LevelUpgradeInfo::Seek(const std::function<void(const UpgradeInfo&)>& callback) const {
    if (!callback) return;
    for (const auto& [itemId, item] : mDicUpgradeInfo) callback(item);
}
