#pragma once
// The online reward popup ("UIOnlineRewardPanel"): the pot, its countdown and progress bar; collect,
// or double it for a rewarded advertisement.

#include <string>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UIOnlineRewardAnimeHideEvent.h"
#include "app/event/UIOnlineRewardAnimeShowEvent.h"
#include "app/view/UIOnlineRewardPanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Object.h"

class OnlineRewardSystem;

class UIOnlineReward : public Kettlemoor::DialogWindow<Kettlemoor::UIOnlineRewardAnimeShowEvent,
                                                       Kettlemoor::UIOnlineRewardAnimeHideEvent>,
                       public IEventHandler<Kettlemoor::SSP_RewardAdSuccessEvent> {
public:
    using ViewType = UIOnlineRewardPanel;
    /// The bar's local x when the pot is empty (0 is full).
    static constexpr float BarEmptyX = -347.0f;

    ~UIOnlineReward() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;

    void RefreshUI();
    void CheckTimeCountdown(float timeCountdown);
    void CheckChangeState();

    void OnClickGetReward();
    void OnClickAd();
    void OnClickClose();

    using DialogWindow::OnNotify;
    void OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) override;

    UIOnlineRewardPanel* MainPanel() const { return mMainPanel.Get(); }

    /// "hh:mm:ss" of the seconds left.
    static std::string CountdownText(float seconds);
    /// The bar's local x for a pot of coin out of maxCoin.
    static float BarX(int coin, int maxCoin);

private:
    void Unlisten();
    void RefreshCoin();

    engine::Ref<UIOnlineRewardPanel> mMainPanel;
    OnlineRewardSystem* mOnlineRewardSystem = nullptr;
    int mCountdownToken = 0;
};
