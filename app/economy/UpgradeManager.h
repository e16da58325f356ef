#pragma once
// The upgrade window's bookkeeping: the window to return to when it closes, the pending list of
// upgrades whose effect the next level start shows, the new upgrade levels in the stage's save entry,
// the recommended next upgrade, and the upgrade items the player has already seen.

#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "data/save/UpgradedItem.h"
#include "data/tables/ConfigEnums.h"
#include "framework/singleton/Singleton.h"

class LevelUpgradeInfo;
class UpgradeInfo;
class Window;

namespace Kettlemoor {

class UpgradeManager : public Singleton<UpgradeManager> {
public:
    static constexpr const char* TypeFullName = "Kettlemoor.UpgradeManager";

    /// The window to reopen when the upgrade window closes.
    const std::string& PrevPanelName() const { return mPrevPanelName; }
    void SetPrevPanelName(const std::string& value) { mPrevPanelName = value; }

    /// Remembers prevPanelName and opens "UIUpgradePanel" on the Window root, on top, with [stageId].
    void OpenUpgradePanel(int stageId, const std::string& prevPanelName);
    /// Reopens the remembered window (and the main menu under the level-start dialog), then hides the
    /// upgrade window.
    void CloseUpgradePanel(Window* upgradeWindow);

    /// The pending list: the very list the save root keeps under "upgrade_item_key".
    std::vector<UpgradedItem>& GetLocalUpgradeItemList();
    /// Takes the pending list from the save root (it is always read from there; this only checks it).
    void Load();
    /// Writes the pending list at once.
    void Save();
    /// Queues the effect of a bought upgrade: a station item's stations, a food item's stations, or a
    /// food item's foods when it raises no station; entries already pending are not queued again. Saved.
    void AddUpgradeItem(const UpgradeInfo* selectedUpgradeInfo);
    /// Some pending entry is this target of this kind.
    bool IsUpgradedItemExist(int targetId, UpgradeEnum itemType = UpgradeEnum::Content);
    /// Removes the pending entry once its effect has been shown, and saves; false when none was pending.
    bool RemoveUpgradeItem(UpgradeEnum itemType, int targetId);

    /// Writes newLevel for every target of the item into the stage's save entry (made when missing).
    void SetLevel(const UpgradeInfo* upgradeInfo, int stageId, int newLevel);

    /// The recommended upgrade row ids of the stage's level rows up to unlockedLevelId (every row for -1).
    std::queue<int> GetRecommendList(int stageId, int unlockedLevelId);
    /// The first recommended row whose level is not reached yet; 0 when every one is.
    int GetRecommendUpgradeId(int stageId, int unlockedLevelId, const LevelUpgradeInfo* levelUpgradeInfo);
    /// Whether the item holding that upgrade row is at least at the row's level; false when no item has it.
    bool IsRecommendUpgraded(int recommendUpgradeId, const LevelUpgradeInfo* levelUpgradeInfo);
    /// The item's current level; an error line and 0 without upgrade information.
    int GetUpgradeTargetLevel(const LevelUpgradeInfo* levelUpgradeInfo, UpgradeEnum upgradeType,
                              const std::vector<int>& upgradeTargetIdList, int targetMaxLevel);
    /// Whether there is a recommended upgrade and the coins held pay for it (the CostCoin of the same
    /// item's row one level below the recommended one).
    bool CanRecommendUpgrade(int stageId, int unlockedLevelId, const LevelUpgradeInfo* levelUpgradeInfo);

    /// The seen-items list becomes the stage save entry's (made when missing).
    void InitUpgradeLocalData(int stageId);
    /// True when the seen-items list has no {stageId, itemId} entry.
    bool IsNewUpgradeItem(int stageId, int itemId);
    /// Records {stageId, itemId} as seen in the stage's save entry.
    void AddNewUpgradeItem(int stageId, int itemId);

private:
    friend class Singleton<UpgradeManager>;
    UpgradeManager() = default;

    /// Appends {itemType, id} unless an entry of that kind and target is pending.
    bool QueueOnce(UpgradeEnum itemType, int targetId);

    std::string mPrevPanelName;
    /// Stand-in pending list while no save root exists.
    std::vector<UpgradedItem> mNoSaveUpgradeItemList;
    /// The stage whose save entry holds the current seen-items list; none (an empty list) until one is chosen.
    std::optional<int> mUpgradeLocalDataStageId;
    std::queue<int> mRecommendQueue;
};

}  // namespace Kettlemoor
