#pragma once
// The spinning reward wheel ("UITurnTablePanel"): free spins from the budget, more for rewarded
// advertisements, and the day's final reward once the use markers are full.

#include <map>
#include <vector>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UITurnTableAnimeHideEvent.h"
#include "app/event/UITurnTableAnimeShowEvent.h"
#include "app/view/UITurnTablePanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Component.h"
#include "engine/Object.h"

class OnlineTurnTableSystem;
class FormTurnTable;

class UITurnTable
    : public Kettlemoor::DialogWindow<Kettlemoor::UITurnTableAnimeShowEvent, Kettlemoor::UITurnTableAnimeHideEvent>,
      public IEventHandler<Kettlemoor::SSP_RewardAdSuccessEvent> {
public:
    using ViewType = UITurnTablePanel;
    /// Seconds between two steps of the rim lights.
    static constexpr float LightInterval = 0.3f;

    ~UITurnTable() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;

    void RefreshUI();
    void CheckChangeState();
    void CheckTimeCountDown(float t);

    /// The landing angle of a fresh weighted draw; remembers the winning sector and reward.
    float GetSpinWheelAngle();
    /// The first sector whose running weight is above r (so each sector wins its weight's share); -1
    /// when there is none.
    static int PickSector(const std::vector<int>& runningWeights, int r);

    void OnClickFreeSpin();
    void OnClickAd();
    void OnClickGetFinalReward();
    void OnClickClose();

    using DialogWindow::OnNotify;
    void OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) override;

    UITurnTablePanel* MainPanel() const { return mMainPanel.Get(); }
    int CurIndex() const { return mCurIndex; }
    int CurRewardId() const { return mCurRewardId; }

private:
    void RefreshSpin();
    void StartSpinWheel();
    void SpinOverCallback();
    void Unlisten();

    engine::Ref<UITurnTablePanel> mMainPanel;
    OnlineTurnTableSystem* mOnlineTurnTableSystem = nullptr;
    const FormTurnTable* mFormTurnTable = nullptr;
    std::vector<int> mWeightList;
    std::map<int, int> mDicRewardWeight;
    int mCurRewardId = -1;
    int mCurIndex = 0;
    int mCountdownToken = 0;
    engine::Coroutine mShowLightCoroutine;
};
