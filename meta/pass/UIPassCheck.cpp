/*
 * Shows the level-pass tab: each show reads the latest level again, opens the rows it reaches in
 * the saved data, then fills the list and scrolls it. The order in OnShow matters: the table and
 * LatestLevel must be set before RefreshPassCheckLocalData uses them, and that must run before
 * FocusIndex, which looks at the saved states.
 */
#include "meta/pass/UIPassCheck.h"

#include <string>

#include "app/view/UIPassCheckPanel.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/PassCheckLocalDataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/TypeRegistry.h"
#include "meta/pass/PassCheckListController.h"
#include "meta/widget/RewardListSupport.h"

void UIPassCheck::Awake(const WindowParams& paramList) {
    MainMenuTabWindow::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UIPassCheckPanel>();
    // Made when the main scene preloads the tab: its cards' pictures are ready before the first reveal.
    RewardListSupport::WarmUpTab("PassCheckItem");
}

int UIPassCheck::ReadLatestLevel() {
    // A missing node or a node without level data both end as level 0.
    const WorldLevelDataInfo* node = WorldDataManager::Instance()->GetLatestLevelDataInfo(true);
    const LevelData* first = node ? node->FirstLevelData() : nullptr;
    return first ? first->Level : 0;
}

void UIPassCheck::OnShow(const WindowParams& paramList) {
    MainMenuTabWindow::OnShow(paramList);
    InitLocalize();
    // Drops a request left from an earlier show, so its late success event matches no row.
    RewardDataId = -1;
    mFormPassCheck = Kettlemoor::CommonFormManager::FormPassCheck();
    LatestLevel = ReadLatestLevel();
    RefreshPassCheckLocalData();
    LocalData* data = DataManager::CurrentLocalData();
    PassCheckLocalDataManager* rows = data ? data->PassCheckLocalDataManagerAgent() : nullptr;
    // Without the table or the saved rows the list starts at row 0.
    const int focus = mFormPassCheck && rows ? FocusIndex(*mFormPassCheck, *rows, LatestLevel) : 0;
    UIPassCheckPanel* panel = mMainPanel.Get();
    if (PassCheckListController* list = panel ? panel->PassCheckListAgent.Get() : nullptr) {
        list->RefreshData(this, mFormPassCheck, focus);
        list->OnShow();
    }
    RefreshUI();
}

void UIPassCheck::InitLocalize() {
    UIPassCheckPanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (panel->StrLevel) panel->StrLevel->SetText("key_Reward1");
    if (panel->SPTitle) panel->SPTitle->Init()->SetSprite("reward_title");
    if (panel->SPFree) panel->SPFree->Init()->SetSprite("reward_free");
    if (panel->SPAd) panel->SPAd->Init()->SetSprite("reward_ad");
}

void UIPassCheck::RefreshUI() {
    UIPassCheckPanel* panel = mMainPanel.Get();
    if (panel && panel->TxtLevel) panel->TxtLevel->SetText(std::to_string(LatestLevel));
}

void UIPassCheck::RefreshPassCheckLocalData() {
    LocalData* data = DataManager::CurrentLocalData();
    PassCheckLocalDataManager* rows = data ? data->PassCheckLocalDataManagerAgent() : nullptr;
    if (!rows || !mFormPassCheck) return;
    int passedId = -1;
    // Relies on rows sorted by rising PassedLevelCount, as the loop stops at the first one not
    // reached. With counts 5, 10, 15 and LatestLevel 10, passedId is the second row's Id; with
    // LatestLevel 3 it stays -1.
    for (const PassCheckData& row : mFormPassCheck->DataList) {
        if (LatestLevel < row.PassedLevelCount) break;
        passedId = row.Id;
    }
    rows->UpdatePassCheckLocalData(passedId);
}

// The first row whose free half is open; else the last row already passed before the first row the
// latest level does not pass (0 when the first row is not passed).
int UIPassCheck::FocusIndex(const FormPassCheck& table, PassCheckLocalDataManager& rows, int latestLevel) {
    // The position is found by comparing addresses, so the pointer must be to an element of this
    // same list; otherwise the search by level below decides. The position serves as a table row
    // index, so both lists need the same order.
    if (const PassCheckLocalData* first = rows.GetFirstUnlockedData()) {
        const auto& list = rows.PassCheckLocalDataList();
        for (size_t i = 0; i < list.size(); ++i)
            if (&list[i] == first) return static_cast<int>(i);
    }
    int index = 0;
    // With counts 5, 10, 15 and latestLevel 12, rows 0 and 1 are passed over, 15 stops the loop
    // and the result is 1.
    for (size_t i = 0; i < table.DataList.size(); ++i) {
        if (table.DataList[i].PassedLevelCount >= latestLevel) break;
        index = static_cast<int>(i);
    }
    return index;
}
