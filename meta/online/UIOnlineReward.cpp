/*
 * Shows the pot held by OnlineRewardSystem and passes the player's choices back to it. While
 * shown, the window is registered twice: with the system for the countdown and with the event
 * manager for finished advertisements. Both registrations end in Unlisten, on disable and again on
 * destruction. The window keeps no amounts of its own; each refresh reads them from the system.
 */
#include "meta/online/UIOnlineReward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ads/AdManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/event/EventManager.h"
#include "meta/online/OnlineManager.h"
#include "meta/online/OnlineRewardSystem.h"

using namespace Kettlemoor;

namespace {

// The ticks come through here every second, so an object already in the right state is left alone.
void SetActiveIfChanged(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

void SetKey(LocalizeStringHandler* handler, const char* key) {
    if (handler) handler->Init(0)->SetText(key);
}

// Null when the manager is missing, when it has no system under that key, or when that system is
// of another type.
OnlineRewardSystem* FindSystem() {
    OnlineManager* manager = OnlineManager::Instance();
    return manager ? dynamic_cast<OnlineRewardSystem*>(manager->GetOnlineSystem(OnlineType::OnlineReward)) : nullptr;
}

}  // namespace

// The countdown callback holds this window's address, so it must be off the system's list before
// the window goes.
UIOnlineReward::~UIOnlineReward() { Unlisten(); }

std::string UIOnlineReward::CountdownText(float seconds) {
    // A tick lands up to a frame after its whole second, so the time left is a frame short of a whole
    // number: the nearest whole second is the one meant ("1 s left" must not read as 0).
    const double t = static_cast<double>(std::lround(seconds));
    // 3725.02 rounds to 3725 and reads "01:02:05"; 59.98 rounds to 60 and reads "00:01:00". Hours
    // are not wrapped into days.
    const int hours = static_cast<int>(t / 3600);
    const int minutes = static_cast<int>(t - hours * 3600.0) / 60;
    const int secs = static_cast<int>(std::fmod(t, 60.0));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, secs);
    return buffer;
}

// The bar slides from -347 up to 0: 50 coins of 100 put it at -173.5. The share is clamped, so the
// bar never leaves that range. A maximum of 0, which the system reports without a configuration,
// gives the full position.
float UIOnlineReward::BarX(int coin, int maxCoin) {
    if (maxCoin <= 0) return 0;
    const float f = std::clamp(static_cast<float>(coin) / static_cast<float>(maxCoin), 0.0f, 1.0f);
    return BarEmptyX - BarEmptyX * f;
}

void UIOnlineReward::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIOnlineRewardPanel>();
    UIOnlineRewardPanel* panel = mMainPanel.Get();
    // Without the panel no button is bound, and the refresh methods return early because
    // mMainPanel stays empty.
    if (!panel) {
        engine::Log::Error("UIOnlineReward: the view has no UIOnlineRewardPanel");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    AddButtonClickListener(panel->BtnGetReward.Get(), [this] { OnClickGetReward(); });
    AddButtonClickListener(panel->BtnAd.Get(), [this] { OnClickAd(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIOnlineReward::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    mOnlineRewardSystem = FindSystem();
    if (!mOnlineRewardSystem) {
        engine::Log::Error("OnlineRewardSystem not found!!!");
        return;
    }
    EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);
    // Showing the window again without a disable in between would otherwise leave the earlier
    // callback registered beside the new one.
    if (mCountdownToken) mOnlineRewardSystem->RemoveCheckAction(mCountdownToken);
    // Registering calls the callback at once, before the token is assigned. CheckTimeCountdown
    // therefore needs mOnlineRewardSystem to be set already, which is why the lookup comes first.
    mCountdownToken = mOnlineRewardSystem->RegisterCheckAction([this](float t) { CheckTimeCountdown(t); });
    RefreshUI();
    OnAnimePanelShow(nullptr);
}

void UIOnlineReward::OnDisable() {
    Unlisten();
    DialogWindow::OnDisable();
}

void UIOnlineReward::Unlisten() {
    EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this);
    // The system may be gone with its manager; look it up again rather than trust the kept pointer.
    if (mCountdownToken)
        if (OnlineRewardSystem* system = FindSystem()) system->RemoveCheckAction(mCountdownToken);
    // 0 stands for no registration, so the destructor's call after OnDisable has no callback left
    // to remove.
    mCountdownToken = 0;
}

void UIOnlineReward::RefreshUI() {
    UIOnlineRewardPanel* panel = mMainPanel.Get();
    if (!panel) return;
    SetKey(panel->StrTitle.Get(), "key_online_title");  // key_main4 is the level pass tab's caption
    SetKey(panel->StrGet.Get(), "key_ultrapack2");
    if (!mOnlineRewardSystem) return;
    const bool can = mOnlineRewardSystem->CanGetRewardCoin();
    if (engine::GameObject* go = panel->ObjGetReward.Get()) go->SetActive(can);
    if (engine::GameObject* go = panel->ObjTimeCountdown.Get()) go->SetActive(!can);
    RefreshCoin();
}

void UIOnlineReward::RefreshCoin() {
    UIOnlineRewardPanel* panel = mMainPanel.Get();
    if (!panel || !mOnlineRewardSystem) return;
    const int coin = mOnlineRewardSystem->RewardCoin();
    const int max = mOnlineRewardSystem->MaxCoin();
    if (engine::Text* text = panel->TxtCoinCount.Get()) text->SetText(std::to_string(coin));
    if (engine::Text* text = panel->TxtRewardProgress.Get())
        text->SetText(std::to_string(coin) + "/" + std::to_string(max));
    if (engine::Transform* bar = panel->TransBar.Get()) bar->SetLocalPosition({BarX(coin, max), 0, 0});
}

void UIOnlineReward::CheckTimeCountdown(float timeCountdown) {
    UIOnlineRewardPanel* panel = mMainPanel.Get();
    if (!mOnlineRewardSystem || !panel) return;
    // The time left is negative or 0 once the pot is open, so the text is written only while
    // waiting. A collection clears the flag before it calls the listeners, so the new wait is
    // written immediately.
    if (!mOnlineRewardSystem->CanGetRewardCoin())
        if (engine::Text* text = panel->TxtCountdown.Get()) text->SetText(CountdownText(timeCountdown));
    RefreshCoin();
    CheckChangeState();
}

void UIOnlineReward::CheckChangeState() {
    UIOnlineRewardPanel* panel = mMainPanel.Get();
    if (!mOnlineRewardSystem || !panel) return;
    const bool can = mOnlineRewardSystem->CanGetRewardCoin();
    SetActiveIfChanged(panel->ObjGetReward.Get(), can);
    SetActiveIfChanged(panel->ObjTimeCountdown.Get(), !can);
}

void UIOnlineReward::OnClickGetReward() {
    if (!mOnlineRewardSystem) return;
    // The callback captures nothing from the window, because it runs when the reward popup closes
    // and this window may be gone by then.
    mOnlineRewardSystem->GetRewardCoin([] {
        AdManager* ads = AdManager::Instance();
        if (ads && ads->IsInterstitialLoaded()) ads->ShowInterstitial("");
    });
    RefreshUI();
}

void UIOnlineReward::OnClickAd() {
    // Only a pot that can be collected is worth an advertisement.
    if (!mOnlineRewardSystem || !mOnlineRewardSystem->CanGetRewardCoin()) return;
    AdManager* ads = AdManager::Instance();
    // Nothing is paid here. The doubled pot is granted in OnNotify, once the advertisement reports
    // success.
    if (ads && ads->IsReadyVedioAd()) ads->ShowVideoAd(RewardAdEnum::OnlineReward_DoubleCoin, "");
}

void UIOnlineReward::OnNotify(SSP_RewardAdSuccessEvent& msg) {
    // The event carries a reward type, and only the one requested by OnClickAd concerns this
    // window. The system checks once more that the pot can be collected.
    if (msg.RewardType != RewardAdEnum::OnlineReward_DoubleCoin || !mOnlineRewardSystem) return;
    mOnlineRewardSystem->GetDoubleRewardCoin();
    RefreshUI();
}

void UIOnlineReward::OnClickClose() { HideAndClose(); }
