/*
 * Fills one row of the pass track from its table data and the save entries. Init hands over the
 * window first; UpdateUIView then stores the row's data and refreshes the marker, both halves and
 * the white line. Save entries are looked up at each use and not kept.
 */
#include "meta/pass/PassCheckItem.h"

#include "data/save/DataManager.h"
#include "data/save/PassCheckLocalDataManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(PassCheckItem, EFramework::UnlimitedGridCell<PassCheckData>, FreeReward, AdReward, LevelPoint,
                      ObjWhiteLine, StrFreeGet, StrAdGet)

namespace {

// Null if the save, its pass rows or the entry for this id is missing; callers have to check.
PassCheckLocalData* EntryOf(int id) {
    LocalData* data = DataManager::CurrentLocalData();
    PassCheckLocalDataManager* rows = data ? data->PassCheckLocalDataManagerAgent() : nullptr;
    return rows ? rows->GetData(id) : nullptr;
}

bool IsOpen(PassCheckRewardState state) { return state != PassCheckRewardState::Locked; }

}  // namespace

void PassCheckItem::Init(UIPassCheck* uiPassCheck) {
    if (!uiPassCheck) {
        engine::Log::Error("没有获取到通行证 UI 脚本");
        return;
    }
    // Has to be set before the first UpdateUIView, since the level marker logs an error and stops
    // without a window.
    mUIPassCheck = uiPassCheck;
    if (StrFreeGet) StrFreeGet->SetText("key_Task3");
    if (StrAdGet) StrAdGet->SetText("key_Task3");
}

PassCheckLocalData* PassCheckItem::LocalData() const { return mHasData ? EntryOf(mData.Id) : nullptr; }

void PassCheckItem::UpdateUIView(const PassCheckData& data) {
    UnlimitedGridCell::UpdateUIView(data);
    mData = data;
    // Until this is set, LocalData answers null instead of looking up the id of an empty row.
    mHasData = true;
    RefreshInfo();
}

void PassCheckItem::RefreshInfo() {
    if (PassCheckLevelPoint* point = LevelPoint.Get()) point->Init(mData, mUIPassCheck);
    if (PassCheckReward* free = FreeReward.Get()) free->Init(this);
    if (PassCheckReward* ad = AdReward.Get()) ad->Init(this);
    RefreshWhiteLine();
}

void PassCheckItem::RefreshWhiteLine() {
    const PassCheckLocalData* previous = EntryOf(mData.Id - 1);
    const PassCheckLocalData* own = LocalData();
    // If either half of row 4 is open and both halves of row 5 are locked, row 5 shows the line. A
    // row without a previous entry does not show it.
    const bool show = previous && (IsOpen(previous->AdItemState()) || IsOpen(previous->FreeItemState())) && own &&
                      !IsOpen(own->FreeItemState()) && !IsOpen(own->AdItemState());
    if (engine::GameObject* line = ObjWhiteLine.Get()) line->SetActive(show);
}

void PassCheckItem::Show() {
    if (FreeReward) FreeReward->gameObject()->SetActive(true);
    if (AdReward) AdReward->gameObject()->SetActive(true);
}

void PassCheckItem::Hide() {
    if (FreeReward) FreeReward->gameObject()->SetActive(false);
    if (AdReward) AdReward->gameObject()->SetActive(false);
}

float PassCheckItem::OnShow() {
    // The halves are made active before their own OnShow runs.
    Show();
    if (FreeReward) FreeReward->OnShow();
    if (AdReward) AdReward->OnShow();
    return 0;
}
