/*
 * Carries one claim at a time through the box chain's window. A box's event is remembered first,
 * then paid at once when the box is free, or when the rewarded advertisement reports success.
 * GetReward checks the remembered index against both the head box and the saved count, pays, saves
 * the new count and opens the popup, whose closing starts the slide. The window listens for both
 * events from OnShow until OnDisable or its destruction.
 */
#include "meta/box/UIEndlessRewardBox.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/economy/RewardManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "meta/box/EndlessRewardBoxItem.h"
#include "meta/box/EndlessRewardRoot.h"
#include "meta/widget/RewardPopup.h"

using namespace Kettlemoor;

// Repeats the removal done in OnDisable, so a window destroyed without being disabled first
// doesn't stay registered as a listener.
UIEndlessRewardBox::~UIEndlessRewardBox() { Unlisten(); }

EndlessRewardLocalData* UIEndlessRewardBox::EndlessRewardLocalDataAgent() const {
    LocalData* data = DataManager::CurrentLocalData();
    return data ? data->EndlessRewardLocalDataAgent() : nullptr;
}

EndlessRewardRoot* UIEndlessRewardBox::Root() const {
    UIEndlessRewardBoxPanel* panel = mMainPanel.Get();
    return panel ? panel->EndlessRewardRootAgent.Get() : nullptr;
}

void UIEndlessRewardBox::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIEndlessRewardBoxPanel>();
    UIEndlessRewardBoxPanel* panel = mMainPanel.Get();
    // Without a panel no button is wired; OnShow and Root test for the missing panel again.
    if (!panel) {
        engine::Log::Error("UIEndlessRewardBox: the view has no UIEndlessRewardBoxPanel");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIEndlessRewardBox::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    UIEndlessRewardBoxPanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (LocalizeSpriteHandler* title = panel->SPTitle.Get()) title->Init()->SetSprite("ultra_pack");
    EventManager::Instance()->AddListening<GetEndlessRewardEvent>(this);
    EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);
    // Drops a claim left from an earlier showing, so a late advertisement success finds no box to
    // pay.
    mEndlessRewardBoxInfo.reset();
    mDataIndex = -1;
    mFormEndlessRewardBox = CommonFormManager::FormEndlessRewardBoxAgent();
    if (EndlessRewardRoot* root = Root()) root->RefreshUI(this, mFormEndlessRewardBox);
    OnAnimePanelShow(nullptr);
}

void UIEndlessRewardBox::OnDisable() {
    Unlisten();
    DialogWindow::OnDisable();
}

void UIEndlessRewardBox::Unlisten() {
    EventManager::Instance()->RemoveListening<GetEndlessRewardEvent>(this);
    EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this);
}

void UIEndlessRewardBox::OnNotify(GetEndlessRewardEvent& msg) {
    if (!msg.DataInfo()) return;
    mEndlessRewardBoxInfo = *msg.DataInfo();
    mDataIndex = msg.DataIndex();
    if (msg.IsFree()) {
        GetReward(true);
        return;
    }
    AdManager* ads = AdManager::Instance();
    // With no advertisement ready nothing is shown, and the remembered box stays until another
    // claim replaces it or the window is shown again.
    if (ads && ads->IsReadyVedioAd()) ads->ShowVideoAd(RewardAdEnum::UIEndlessRewardBox, "passcheck_adreward");
}

void UIEndlessRewardBox::OnNotify(SSP_RewardAdSuccessEvent& msg) {
    // The success event also serves other askers, such as the daily cards, so the type must match.
    if (msg.RewardType != RewardAdEnum::UIEndlessRewardBox) return;
    GetReward(false);
}

void UIEndlessRewardBox::GetReward(bool isFree) {
    if (!mEndlessRewardBoxInfo) {
        engine::Log::Error(isFree ? "GetReward no EndlessRewardBoxInfo" : "GetAdReward no EndlessRewardBoxInfo");
        return;
    }
    EndlessRewardLocalData* record = EndlessRewardLocalDataAgent();
    EndlessRewardRoot* root = Root();
    EndlessRewardBoxItem* head = root ? root->Head() : nullptr;
    // Only the open box can be paid: the one at the head of the chain, the next one not yet taken.
    if (!record || !head || head->DataIndex() != mDataIndex || mDataIndex != record->GetRewardBoxCount()) {
        engine::Log::Error("无限宝箱领取的不是当前宝箱：" + std::to_string(mDataIndex));
        mEndlessRewardBoxInfo.reset();
        return;
    }
    // Copied because the reset below empties the optional while the reward list is still needed
    // for the grant and the popup.
    const EndlessRewardBoxInfo box = *mEndlessRewardBoxInfo;
    const int dataIndex = mDataIndex;
    // Emptied before paying, so a second success event for the same claim ends at the first check
    // in GetReward.
    mEndlessRewardBoxInfo.reset();
    const char* source = isFree ? "免费领取无限宝箱奖励" : "看广告领取无限宝箱奖励";
    for (int id : box.RewardIdList) RewardManager::Instance()->GetReward(id, 1, source);
    // The count doubles as the next box's index: claiming box 3 saves 4, and only box 4 can pass
    // the check next. It is saved before the popup opens, so the claim doesn't depend on the
    // popup's closing.
    record->SetGetRewardBoxCount(dataIndex + 1);
    engine::Ref<EndlessRewardRoot> rootRef = root;
    RewardPopup::Open(box.RewardIdList, 1, [rootRef, dataIndex] {
        if (EndlessRewardRoot* r = rootRef.Get()) r->CheckRewardBoxSlide(dataIndex);
    });
}

void UIEndlessRewardBox::OnClickClose() { HideAndClose(); }
