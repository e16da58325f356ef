/*
 * Binds a day to a card, draws the state found in the save data and handles its three buttons.
 * Plain collecting grants at once. The double reward and the supplementary sign-in only record the
 * day's Id in UIDaily::SelectedDailyDataId_Ad and ask for an advertisement; the work is done in
 * OnNotify when the success event arrives. Since every card listens for that event, the shared Id
 * decides which one acts. The day's state is read again at each step, and RefreshInfo redraws the
 * card after a change.
 */
#include "meta/daily/DailyItem.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/economy/RedPointManager.h"
#include "app/economy/RewardManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DailyLocalDataManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "meta/daily/UIDaily.h"
#include "meta/widget/RewardListSupport.h"
#include "meta/widget/RewardPopup.h"

using Kettlemoor::CommonFormManager;
using Kettlemoor::SSP_RewardAdSuccessEvent;

KM_REGISTER_COMPONENT(DailyItem, EFramework::UnlimitedGridCell<DailyData>, TransContent, BtnGetReward, BtnDoubleReward,
                      BtnMissing, ObjLocked, ObjMissing, ObjUnLocked, ObjReceived, ObjOtherDay, ObjLastDay,
                      CanvasGroupAgent, TransRoot, StrLocked, StrReceived, StrDaily, StrLastLocked, StrLastReceived,
                      StrLastDaily, StrGet, StrDouble, StrMissing)

namespace {

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}
void SetShown(const engine::Ref<LocalizeStringHandler>& text, bool shown) {
    if (LocalizeStringHandler* handler = text.Get()) handler->gameObject()->SetActive(shown);
}
// The listener holds a Ref and tests it at each click instead of keeping a bare pointer to the
// card.
void Listen(const engine::Ref<engine::Button>& button, DailyItem* item, void (DailyItem::*handler)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<DailyItem> self(item);
    b->onClick().AddListener([self, handler] {
        if (DailyItem* card = self.Get()) (card->*handler)();
    });
}
// Clears every listener on the button, including any that was added elsewhere.
void Unlisten(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.Get()) b->onClick().RemoveAllListeners();
}

}  // namespace

void DailyItem::Awake() {
    UnlimitedGridCell::Awake();
    Listen(BtnGetReward, this, &DailyItem::OnClickGetReward);
    Listen(BtnDoubleReward, this, &DailyItem::OnClickDoubleReward);
    Listen(BtnMissing, this, &DailyItem::OnClickSupplementSignIn);
    EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);
}

void DailyItem::OnDestroy() {
    Unlisten(BtnGetReward);
    Unlisten(BtnDoubleReward);
    Unlisten(BtnMissing);
    EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this);
    UnlimitedGridCell::OnDestroy();
}

// Also null before the first UpdateUIView, when mDailyData doesn't yet name a day.
DailyLocalData* DailyItem::LocalData() const {
    ::LocalData* data = DataManager::CurrentLocalData();
    DailyLocalDataManager* days = data ? data->DailyLocalDataManager() : nullptr;
    return days && mHasData ? days->GetData(mDailyData.Id) : nullptr;
}

// A day without a save row is in no state, so this answers false for each one and the click
// handlers refuse.
bool DailyItem::DayIs(DailyRewardState state) const {
    const DailyLocalData* day = LocalData();
    return day && day->State() == state;
}

void DailyItem::UpdateUIView(const DailyData& data) {
    UnlimitedGridCell::UpdateUIView(data);
    // The card can be bound again to another day, so the old icons go first; otherwise
    // ShowRewardItem would add the new ones after them.
    RewardListSupport::RecycleIcons(mRewardItemList);
    mDailyData = data;
    // The data and this flag must be set before RefreshInfo, which finds the save row through
    // them.
    mHasData = true;
    RefreshInfo();
    ShowRewardItem();
}

void DailyItem::Show() { gameObject()->SetActive(true); }
void DailyItem::Hide() { gameObject()->SetActive(false); }

float DailyItem::OnShow() {
    Show();
    RewardListSupport::FadeIn(CanvasGroupAgent.Get());
    RewardListSupport::SquashIn(TransRoot.Get());
    auto button = [](const engine::Ref<engine::Button>& b) { return b ? b->transform() : nullptr; };
    RewardListSupport::BounceIn(button(BtnDoubleReward), 1.2f, 0.85f);
    RewardListSupport::BounceIn(button(BtnMissing), 1.2f, 0.85f);
    RewardListSupport::BounceIn(button(BtnGetReward), 1.2f, 0.85f, 0.2f);
    RewardListSupport::RevealIcons(mRewardItemList);
    return 0;
}

void DailyItem::ShowRewardItem() {
    if (!mDailyData.RewardIdList) return;
    for (int id : *mDailyData.RewardIdList) {
        const RewardData* row = CommonFormManager::GetRewardData(id);
        if (!row) {
            engine::Log::Error("没有获取到奖励数据，Reward Id: " + std::to_string(id));
            // One unknown reward Id costs only its own icon; the rest of the list is still shown.
            continue;
        }
        if (Kettlemoor::RewardItem* item = RewardListSupport::CreateIcon(*row, TransContent.Get()))
            mRewardItemList.emplace_back(item);
    }
}

void DailyItem::InitLocalize() {
    // Ids count from 0 but the card counts from 1: Id 0 is shown as day 1, Id 6 as day 7.
    const std::string day = std::to_string(mDailyData.Id + 1);
    if (StrLocked) StrLocked->SetText("key_daily5");
    if (StrLastLocked) StrLastLocked->SetText("key_daily5");
    if (StrReceived) StrReceived->SetText("key_daily6");
    if (StrLastReceived) StrLastReceived->SetText("key_daily6");
    if (StrDaily) StrDaily->Init(1)->SetText("key_daily4", day);
    if (StrLastDaily) StrLastDaily->Init(1)->SetText("key_daily4", day);
    if (StrGet) StrGet->SetText("key_daily3");
    if (StrDouble) StrDouble->SetText("key_daily2");
    if (StrMissing) StrMissing->SetText("key_daily1");
}

void DailyItem::RefreshInfo() {
    const DailyLocalData* day = LocalData();
    // Without a save row the card keeps whatever look it had before.
    if (!day) {
        engine::Log::Error("没有获取到每日签到本地数据");
        return;
    }
    InitLocalize();
    const bool last = CommonFormManager::IsLastDailyData(&mDailyData);
    SetShown(ObjLastDay, last);
    SetShown(ObjOtherDay, !last);

    const DailyRewardState state = day->State();
    const bool locked = state == DailyRewardState::Locked;
    const bool received = state == DailyRewardState::GetReward;
    // The ordinary and the last-day labels are switched alike, whichever layout is on. For a
    // missed or unlocked day both the locked and the received labels are off.
    SetShown(StrLocked, locked);
    SetShown(StrLastLocked, locked);
    SetShown(StrReceived, received);
    SetShown(StrLastReceived, received);
    SetShown(ObjLocked, locked);
    SetShown(ObjMissing, state == DailyRewardState::Missing);
    SetShown(ObjUnLocked, state == DailyRewardState::Unlocked);
    SetShown(ObjReceived, received);
}

// Must succeed before Grant, which reads through RewardIdList without testing it.
bool DailyItem::CheckRewardData() {
    if (!mHasData) {
        engine::Log::Error("没有获取到每日登录数据");
        return false;
    }
    if (!mDailyData.RewardIdList) {
        engine::Log::Error("没有获取到奖励列表");
        return false;
    }
    return true;
}

void DailyItem::Grant(int multiple, const char* source, bool withInterstitial) {
    for (int id : *mDailyData.RewardIdList) Kettlemoor::RewardManager::Instance()->GetReward(id, multiple, source);
    // The state is saved before RefreshInfo, which reads it back to draw the card as received; in
    // the other order the card would still look unlocked.
    if (DailyLocalData* day = LocalData()) day->SetState(DailyRewardState::GetReward);
    RefreshInfo();
    std::function<void()> onClose;
    // Only the plain collect asks for an interstitial when the popup closes. The double reward,
    // which already follows an advertisement, leaves the callback empty.
    if (withInterstitial) onClose = [] { RewardListSupport::ShowInterstitialIfAllowed("ui_daily"); };
    RewardPopup::Open(*mDailyData.RewardIdList, multiple, std::move(onClose));
    Kettlemoor::RedPointManager::Instance()->RefreshDailyRedPoint();
}

void DailyItem::OnClickGetReward() {
    if (!CheckRewardData()) return;
    // Only today's open day can be collected, whatever the look shows.
    if (!DayIs(DailyRewardState::Unlocked)) return;
    Grant(1, "每日奖励", true);
}

// Grants nothing itself: it only asks for the advertisement, and the doubled grant follows in
// OnNotify.
void DailyItem::OnClickDoubleReward() {
    if (!CheckRewardData()) return;
    if (!DayIs(DailyRewardState::Unlocked)) return;
    // Recorded before the advertisement is shown, because OnNotify compares this Id to find the
    // card that asked.
    UIDaily::SelectedDailyDataId_Ad = mDailyData.Id;
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsReadyVedioAd()) ads->ShowVideoAd(RewardAdEnum::DailyItem_DoubleReward, "dailyitem_doublereward");
}

void DailyItem::OnClickSupplementSignIn() {
    if (!LocalData()) {
        engine::Log::Error("没有获取到每日登录数据本地信息");
        return;
    }
    // The reward list isn't checked here, since this path only opens the day and pays nothing.
    if (!DayIs(DailyRewardState::Missing)) return;
    UIDaily::SelectedDailyDataId_Ad = mDailyData.Id;
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsReadyVedioAd())
        ads->ShowVideoAd(RewardAdEnum::DailyItem_SupplementSignIn, "dailyitem_supplementsignin");
}

void DailyItem::DoubleReward() { Grant(2, "每日双倍奖励", false); }

// Turns a missed day into an unlocked one. The rewards still have to be collected with the
// ordinary or the double button.
void DailyItem::SupplementSignIn() {
    if (DailyLocalData* day = LocalData()) day->SetState(DailyRewardState::Unlocked);
    RefreshInfo();
    Kettlemoor::RedPointManager::Instance()->RefreshDailyRedPoint();
}

void DailyItem::OnNotify(SSP_RewardAdSuccessEvent& msg) {
    // If the card with Id 4 asked, the card with Id 5 also gets the event but stops here. The test
    // for -1 keeps out events that arrive when no card has asked.
    const bool mine =
        mHasData && UIDaily::SelectedDailyDataId_Ad != -1 && UIDaily::SelectedDailyDataId_Ad == mDailyData.Id;
    if (!mine) return;
    // The reward counts only while the day is still in the state that asked for it.
    if (msg.RewardType == RewardAdEnum::DailyItem_SupplementSignIn && DayIs(DailyRewardState::Missing)) {
        SupplementSignIn();
        // Cleared only once the reward has taken effect. If the day's state no longer fits, the Id
        // stays until another card asks or the tab is shown again.
        UIDaily::SelectedDailyDataId_Ad = -1;
    } else if (msg.RewardType == RewardAdEnum::DailyItem_DoubleReward && DayIs(DailyRewardState::Unlocked) &&
               CheckRewardData()) {
        DoubleReward();
        UIDaily::SelectedDailyDataId_Ad = -1;
    }
}
