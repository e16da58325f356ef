/*
 * Gives diamonds or energy for a watched advertisement. The two buttons only ask for the
 * advertisement; the reward is paid in OnNotify, which tells the two cases apart by RewardType.
 * Grant then pays, hides the dialog, closes it and opens the reward popup, in that order. The
 * dialog listens for the success event from OnShow until OnDisable.
 */
#include "meta/shop/UICurrencyStore.h"

#include <vector>

#include "app/ads/AdManager.h"
#include "app/economy/PropUtils.h"
#include "app/economy/RewardManager.h"
#include "data/registry/CommonFormManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "meta/widget/RewardPopup.h"

using namespace Kettlemoor;

// Removes the listener here as well as in OnDisable, so that the event manager keeps no pointer to
// a destroyed window.
UICurrencyStore::~UICurrencyStore() { EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this); }

void UICurrencyStore::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UICurrencyStorePanel>();
    UICurrencyStorePanel* panel = mMainPanel.Get();
    // Without the panel no button is bound, and OnShow skips its texts.
    if (!panel) {
        engine::Log::Error("UICurrencyStore: the view has no UICurrencyStorePanel");
        return;
    }
    AddButtonClickListener(panel->BtnDiamond.Get(), [this] { OnClickDiamond(); });
    AddButtonClickListener(panel->BtnEnergy.Get(), [this] { OnClickEnergy(); });
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UICurrencyStore::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    if (UICurrencyStorePanel* panel = mMainPanel.Get()) {
        if (auto* h = panel->StrTitle.Get()) h->Init(0)->SetText("key_adshop");
        if (auto* h = panel->StrGetDiamond.Get()) h->Init(0)->SetText("key_Task3");
        if (auto* h = panel->StrGetEnergy.Get()) h->Init(0)->SetText("key_Task3");
    }
    // Bound to showing and not to Awake, so a hidden dialog does not pay for a success event.
    EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);
    OnAnimePanelShow(nullptr);
}

void UICurrencyStore::OnDisable() {
    EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this);
    DialogWindow::OnDisable();
}

void UICurrencyStore::OnClickDiamond() {
    AdManager* ads = AdManager::Instance();
    // With no advertisement ready, the click does nothing.
    if (ads && ads->IsReadyVedioAd())
        ads->ShowVideoAd(RewardAdEnum::UICurrencyStore_Diamond, "ui_currencystore_diamond");
}

void UICurrencyStore::OnClickEnergy() {
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsReadyVedioAd()) ads->ShowVideoAd(RewardAdEnum::UICurrencyStore_Energy, "ui_currencystore_energy");
}

void UICurrencyStore::OnNotify(SSP_RewardAdSuccessEvent& msg) {
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    if (!config) return;
    if (msg.RewardType == RewardAdEnum::UICurrencyStore_Diamond) {
        Grant(config->GetDiamondRewardId, 1);
    } else if (msg.RewardType == RewardAdEnum::UICurrencyStore_Energy) {
        const int rewardId = config->GetEnergyRewardId;
        // Affects the popup only, as Grant always passes 1 to GetReward. With an energy prop of
        // Value 5 the reward is granted once and the popup opens with 5; without a prop it stays
        // 1.
        int multiple = 1;
        const RewardData* reward = CommonFormManager::GetRewardData(rewardId);
        const PropData* prop = reward ? CommonFormManager::GetPropData(reward->PropId) : nullptr;
        if (prop) Utils::TryGetPropIntValue(*prop, multiple);
        Grant(rewardId, multiple);
    }
}

void UICurrencyStore::Grant(int rewardId, int popupMultiple) {
    // Paid at once, before the hide animation, so the reward does not depend on the animation
    // reaching its end.
    RewardManager::Instance()->GetReward(rewardId, 1, "货币商店/看广告获取");
    // The id and the multiple are captured by value because the callback can outlive this call.
    // The dialog closes before the popup opens.
    OnAnimePanelHide([this, rewardId, popupMultiple] {
        CloseDialog();
        RewardPopup::Open({rewardId}, popupMultiple);
    });
}

void UICurrencyStore::OnClickClose() { HideAndClose(); }
