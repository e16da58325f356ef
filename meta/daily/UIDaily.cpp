/*
 * Prepares the daily tab's cards in Awake and, at each showing, fetches the table and the save
 * data again, picks the day to scroll to and starts the reveal.
 */
#include "meta/daily/UIDaily.h"

#include "app/view/UIDailyPanel.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DailyLocalDataManager.h"
#include "data/save/DataManager.h"
#include "engine/TypeRegistry.h"
#include "meta/daily/DailyItemListController.h"
#include "meta/widget/RewardListSupport.h"

void UIDaily::Awake(const WindowParams& paramList) {
    MainMenuTabWindow::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UIDailyPanel>();
    // Made when the main scene preloads the tab: its cards' pictures are ready before the first reveal.
    RewardListSupport::WarmUpTab("UIDailyItem");
}

// For collected, missed, unlocked, locked the scan from the end stops at index 2. An empty list
// skips the loop and gives 0.
int UIDaily::FocusIndex(const DailyLocalDataManager& days) {
    const auto& list = days.DailyLocalDataList();
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        const DailyRewardState state = list[static_cast<size_t>(i)].State();
        if (state == DailyRewardState::Unlocked || state == DailyRewardState::GetReward) return i;
    }
    return 0;
}

void UIDaily::OnShow(const WindowParams& paramList) {
    MainMenuTabWindow::OnShow(paramList);
    UIDailyPanel* panel = mMainPanel.Get();
    if (panel && panel->StrTitle) panel->StrTitle->SetText("key_daily7");
    // Forgets a request from an earlier showing, so its late success event matches no card.
    SelectedDailyDataId_Ad = -1;
    mFormDaily = Kettlemoor::CommonFormManager::FormDailyAgent();
    LocalData* data = DataManager::CurrentLocalData();
    mDailyLocalDataManager = data ? data->DailyLocalDataManager() : nullptr;
    const int focus = mDailyLocalDataManager ? FocusIndex(*mDailyLocalDataManager) : 0;
    DailyItemListController* list = panel ? panel->DailyItemListAgent.Get() : nullptr;
    if (!list) return;
    // The focus is a position in the save list but is used as a row of the table, so both must
    // keep the same order.
    list->RefreshData(mFormDaily, focus);
    list->OnShow();
}
