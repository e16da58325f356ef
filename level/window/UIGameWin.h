#pragma once
// The win window ("UIGameWinPanel", Window root). Opening it saves the level's outcome: passed, the
// latest level, diamonds, coins (bill and combo coins) and a key; a rewarded advertisement doubles the
// coins. Continue, close and the double leave for the main scene.

#include <memory>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UIGameWinAnimeHideEvent.h"
#include "app/event/UIGameWinAnimeShowEvent.h"
#include "app/view/UIGameWinPanel.h"
#include "app/window/DialogWindow.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"

class LevelData;
class LevelResult;

class UIGameWin
    : public Kettlemoor::DialogWindow<Kettlemoor::UIGameWinAnimeShowEvent, Kettlemoor::UIGameWinAnimeHideEvent>,
      public IEventHandler<Kettlemoor::SSP_RewardAdSuccessEvent> {
public:
    using ViewType = UIGameWinPanel;

    ~UIGameWin() override;
    void Awake(const WindowParams& paramList) override;
    /// Saves the outcome (not without a world for the stage), fills the view, shows, places the effect.
    void OnShow(const WindowParams& paramList) override;
    /// Stops listening, returns the win effect to its pool, hides the view.
    void OnDisable() override;

    void OnClickContinue();
    void OnClickDoubleCoin();

    using DialogWindow::OnNotify;
    /// The double's reward: the coins a second time, then out to the main scene.
    void OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) override;

    UIGameWinPanel* MainPanel() const { return mMainPanel.Get(); }
    engine::GameObject* WinEffect() const { return mObjWinEffect.Get(); }

private:
    void StopListening();
    void SaveResult();
    int RewardCoins() const;
    /// "level_reward" with the coins, the close, then the main scene.
    void Leave(int reportedCoins);

    engine::Ref<UIGameWinPanel> mMainPanel;
    std::shared_ptr<LevelResult> mLevelResult;
    const LevelData* mLevelData = nullptr;
    engine::Ref<engine::GameObject> mObjWinEffect;
    bool mLeaving = false;
};
