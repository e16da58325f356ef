/*
 * Keeps the upgrade window's return path, the pending upgrade effects, the stage levels, the
 * recommended next upgrade and the seen-items list. Pending effects, levels and seen items live in
 * the current save data, fetched anew on each call, so the manager itself holds little more than a
 * panel name, a stage id and a work queue. AddUpgradeItem fills the pending list and
 * RemoveUpgradeItem empties it, both saving after a change. A recommendation runs from the level
 * rows through a queue to the first row not yet reached, which is then priced against the coins
 * held.
 */
#include "app/economy/UpgradeManager.h"

#include <algorithm>

#include "app/ui/UIManager.h"
#include "data/save/DataManager.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "data/upgrade/UpgradeInfo.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"

namespace Kettlemoor {

namespace {

// Passes true to GetData so that a missing entry is made. Null is still possible, for instance
// without save data, and is logged here, so callers only need to return.
StageLocalData* StageEntry(int stageId) {
    LocalData* localData = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = localData ? localData->StageLocalDataManagerAgent() : nullptr;
    StageLocalData* entry = stages ? stages->GetData(stageId, true) : nullptr;
    if (!entry) engine::Log::Error("没有获取到关卡存档，关卡组 Id：" + std::to_string(stageId));
    return entry;
}

// Null for an unknown stage, without a log line; callers treat that as having no tables.
const Kettlemoor::StageFormManager* StageTables(int stageId) {
    const WorldStageDataInfo* stage = WorldDataManager::Instance()->GetWorldStageDataInfo(stageId);
    return stage ? stage->StageFormManagerAgent() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the upgrade window

void UpgradeManager::OpenUpgradePanel(int stageId, const std::string& prevPanelName) {
    // Stored before the UI check, so the name is remembered even when the window can't be opened.
    mPrevPanelName = prevPanelName;
    UIManager* ui = UIManager::Current();
    if (!ui) {
        engine::Log::Error("没有获取到 UIManager，无法打开 UIUpgradePanel");
        return;
    }
    ui->OpenWindow(UIRootType::Window, "UIUpgradePanel", true, WindowParams{stageId});
}

void UpgradeManager::CloseUpgradePanel(Window* upgradeWindow) {
    UIManager* ui = UIManager::Current();
    if (!ui) {
        engine::Log::Error("没有获取到 UIManager，无法关闭 UIUpgradePanel");
        return;
    }
    // The name picks the root: the menu and the level-start dialog go on TopWindow, any other
    // panel on Window.
    if (mPrevPanelName == "UIMainMenuPanel") {
        ui->OpenWindow(UIRootType::TopWindow, "UIMainMenuPanel", true);
    } else if (mPrevPanelName == "UILevelSelectedPanel") {
        // The level-start dialog ends above the menu.
        ui->OpenWindow(UIRootType::TopWindow, "UIMainMenuPanel", true);
        ui->OpenWindow(UIRootType::TopWindow, "UILevelSelectedPanel", true);
    } else {
        ui->OpenWindow(UIRootType::Window, mPrevPanelName, true, WindowParams{std::string("NotSendEvent")});
    }
    // Closed last, after the window to return to has been requested.
    ui->CloseWindow(UIRootType::Window, upgradeWindow, true);
}

// ---------------------------------------------------------------- pending upgrade effects

std::vector<UpgradedItem>& UpgradeManager::GetLocalUpgradeItemList() {
    // Returns a reference, so edits land directly in the save data's list. Without save data they
    // go to the member list, which Save never writes.
    LocalData* localData = DataManager::CurrentLocalData();
    return localData ? localData->GetUpgradeItemList() : mNoSaveUpgradeItemList;
}

void UpgradeManager::Load() {
    if (!DataManager::CurrentLocalData()) engine::Log::Error("没有获取到存档数据：升级列表");
}

void UpgradeManager::Save() {
    if (LocalData* localData = DataManager::CurrentLocalData()) localData->SaveUpgradeItemList();
}

bool UpgradeManager::IsUpgradedItemExist(int targetId, UpgradeEnum itemType) {
    const std::vector<UpgradedItem>& list = GetLocalUpgradeItemList();
    return std::any_of(list.begin(), list.end(), [&](const UpgradedItem& item) {
        return item.TargetId == targetId && item.ItemType == itemType;
    });
}

bool UpgradeManager::QueueOnce(UpgradeEnum itemType, int targetId) {
    // The key is kind plus target: Content 5 and Food 5 can both be pending, but a second Content
    // 5 is refused.
    if (IsUpgradedItemExist(targetId, itemType)) return false;
    UpgradedItem item;
    item.ItemType = itemType;
    item.TargetId = targetId;
    GetLocalUpgradeItemList().push_back(item);
    return true;
}

void UpgradeManager::AddUpgradeItem(const UpgradeInfo* selectedUpgradeInfo) {
    if (!selectedUpgradeInfo) {
        engine::Log::Error("没有获取到升级信息！！！");
        return;
    }
    const UpgradeInfo& info = *selectedUpgradeInfo;
    // Content targets are queued directly. For other kinds the stations in TargetContentIdList
    // win: foods {7} with stations {3} queue only station 3, and food 7 is queued only when no
    // station is listed.
    if (info.UpgradeType == UpgradeEnum::Content) {
        for (int id : info.TargetIdList) QueueOnce(UpgradeEnum::Content, id);
    } else if (!info.TargetContentIdList.empty()) {
        for (int id : info.TargetContentIdList) QueueOnce(UpgradeEnum::Content, id);
    } else {
        // A dish raised without a station: its dishes are queued and written like stations.
        for (int id : info.TargetIdList) QueueOnce(UpgradeEnum::Food, id);
    }
    // One save covers the whole batch, and it runs even when every target was already pending.
    Save();
}

bool UpgradeManager::RemoveUpgradeItem(UpgradeEnum itemType, int targetId) {
    std::vector<UpgradedItem>& list = GetLocalUpgradeItemList();
    // remove_if only moves the kept entries forward; the erase below cuts off the tail. With no
    // match it returns end, and the save is skipped.
    const auto removed = std::remove_if(list.begin(), list.end(), [&](const UpgradedItem& item) {
        return item.TargetId == targetId && item.ItemType == itemType;
    });
    if (removed == list.end()) return false;
    list.erase(removed, list.end());
    Save();
    return true;
}

// ---------------------------------------------------------------- levels

void UpgradeManager::SetLevel(const UpgradeInfo* upgradeInfo, int stageId, int newLevel) {
    if (!upgradeInfo) {
        engine::Log::Error("没有获取到升级信息！！！");
        return;
    }
    StageLocalData* entry = StageEntry(stageId);
    if (!entry) return;
    // TargetIdList holds foods for a Food item and stations for any other kind. The two further
    // lists are written as well, so one purchase brings linked stations and foods to the same
    // level.
    for (int id : upgradeInfo->TargetIdList) {
        if (upgradeInfo->UpgradeType == UpgradeEnum::Food)
            entry->SetFoodLevel(id, newLevel);
        else
            entry->SetContentLevel(id, newLevel);
    }
    for (int id : upgradeInfo->TargetContentIdList) entry->SetContentLevel(id, newLevel);
    for (int id : upgradeInfo->TargetFoodIdList) entry->SetFoodLevel(id, newLevel);
}

int UpgradeManager::GetUpgradeTargetLevel(const LevelUpgradeInfo* levelUpgradeInfo, UpgradeEnum upgradeType,
                                          const std::vector<int>& upgradeTargetIdList, int targetMaxLevel) {
    if (!levelUpgradeInfo) {
        engine::Log::Error("没有获取到升级信息！！！");
        return 0;
    }
    return levelUpgradeInfo->GetUpgradeTargetLevel(upgradeType, upgradeTargetIdList, targetMaxLevel);
}

// ---------------------------------------------------------------- recommendation

std::queue<int> UpgradeManager::GetRecommendList(int stageId, int unlockedLevelId) {
    std::queue<int> queue;
    const Kettlemoor::StageFormManager* tables = StageTables(stageId);
    const std::vector<LevelData>* rows = tables ? tables->GetLevelDataList() : nullptr;
    if (!rows) return queue;
    for (const LevelData& row : *rows) {
        // Stopping at the first higher id relies on rows sorted by ascending Id. With rows 1, 2, 3
        // and unlockedLevelId 2, rows 1 and 2 contribute and row 3 ends the loop.
        if (unlockedLevelId != -1 && row.Id > unlockedLevelId) break;
        if (row.RecommendUpgradeIdList)
            for (int id : *row.RecommendUpgradeIdList) queue.push(id);
    }
    return queue;
}

bool UpgradeManager::IsRecommendUpgraded(int recommendUpgradeId, const LevelUpgradeInfo* levelUpgradeInfo) {
    if (!levelUpgradeInfo) return false;
    for (const auto& [itemId, item] : levelUpgradeInfo->GetDicUpgradeInfo()) {
        // The first item that owns the row decides. If the row asks for level 3, an item at level
        // 3 or above counts as done. An id that no item owns falls through to false and so stays
        // recommended.
        const UpgradeData* row = item.GetUpgradeDataById(recommendUpgradeId);
        if (!row) continue;
        return GetUpgradeTargetLevel(levelUpgradeInfo, item.UpgradeType, item.TargetIdList, item.MaxLevel()) >=
               row->Level;
    }
    return false;
}

int UpgradeManager::GetRecommendUpgradeId(int stageId, int unlockedLevelId, const LevelUpgradeInfo* levelUpgradeInfo) {
    // Rebuilt on every call, so levels raised since the last one are taken into account. Only
    // finished ids at the front are popped: if the first is done and the second is not, the second
    // is returned even when later ones are done.
    mRecommendQueue = GetRecommendList(stageId, unlockedLevelId);
    while (!mRecommendQueue.empty() && IsRecommendUpgraded(mRecommendQueue.front(), levelUpgradeInfo))
        mRecommendQueue.pop();
    return mRecommendQueue.empty() ? 0 : mRecommendQueue.front();
}

bool UpgradeManager::CanRecommendUpgrade(int stageId, int unlockedLevelId, const LevelUpgradeInfo* levelUpgradeInfo) {
    const int id = GetRecommendUpgradeId(stageId, unlockedLevelId, levelUpgradeInfo);
    // Zero means that nothing is left to recommend.
    if (id <= 0) return false;
    const Kettlemoor::StageFormManager* tables = StageTables(stageId);
    const std::vector<UpgradeData>* rows = tables ? tables->GetUpgradeDataList() : nullptr;
    const UpgradeData* recommended = tables ? tables->GetUpgradeData(id) : nullptr;
    if (!rows || !recommended) return false;
    // The cost of reaching a level is carried by the same item's row one level below it.
    const auto cost = std::find_if(rows->begin(), rows->end(), [recommended](const UpgradeData& row) {
        // For a recommended row at level 4, the price is the CostCoin of the same item's level 3
        // row. A recommended row with no row below it has no price, and the answer is false.
        return row.ItemId == recommended->ItemId && row.Level == recommended->Level - 1;
    });
    if (cost == rows->end()) return false;
    const LocalData* localData = DataManager::CurrentLocalData();
    const CurrencyLocalData* currency = localData ? localData->CurrencyLocalDataAgent() : nullptr;
    // Holding exactly the cost is enough; no coins are spent here.
    return currency && currency->Coin() >= cost->CostCoin;
}

// ---------------------------------------------------------------- upgrade items seen

void UpgradeManager::InitUpgradeLocalData(int stageId) {
    // Switches the current list only if the entry could be had; otherwise the earlier choice
    // stays.
    if (StageEntry(stageId)) mUpgradeLocalDataStageId = stageId;
}

bool UpgradeManager::IsNewUpgradeItem(int stageId, int itemId) {
    // Until a stage has been chosen, every item counts as new.
    if (!mUpgradeLocalDataStageId) return true;
    // The list comes from the chosen stage, not from the stageId argument, which is only matched
    // against the entries.
    const StageLocalData* entry = StageEntry(*mUpgradeLocalDataStageId);
    if (!entry) return true;
    const std::vector<UpgradeLocalData>& seen = entry->UpgradeLocalDataList();
    return std::none_of(seen.begin(), seen.end(), [&](const UpgradeLocalData& item) {
        return item.StageId() == stageId && item.UpgradeItemId() == itemId;
    });
}

void UpgradeManager::AddNewUpgradeItem(int stageId, int itemId) {
    // The seen list is the named stage's own, so one stage's list is never copied into another's.
    StageLocalData* entry = StageEntry(stageId);
    if (!entry) return;
    // Makes this stage the current one, so a following IsNewUpgradeItem reads the list just
    // extended.
    mUpgradeLocalDataStageId = stageId;
    // Works on a copy and hands it back through the setter. An item added twice is stored twice,
    // which doesn't change what IsNewUpgradeItem answers.
    std::vector<UpgradeLocalData> seen = entry->UpgradeLocalDataList();
    seen.emplace_back(stageId, itemId);
    entry->SetUpgradeLocalDataList(std::move(seen));
}

}  // namespace Kettlemoor
