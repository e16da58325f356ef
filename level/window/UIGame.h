#pragma once
// The in-level HUD ("UIGamePanel", Window root): the mode display, the goal bar, the combo bar, the
// failure-condition icon, the cake and pause buttons and the "closed" sign. It follows the level's
// events while shown, credits the pending combo coins to the score sheet when a combo ends, and tells
// other parts where its elements stand.

#include <memory>

#include "app/event/AddDelayComboCoinEvent.h"
#include "app/event/HideCloseEvent.h"
#include "app/event/RefreshComboEvent.h"
#include "app/event/RefreshComboTimeEvent.h"
#include "app/event/RefreshCustomerCountEvent.h"
#include "app/event/RefreshGameTimeEvent.h"
#include "app/event/RefreshReslutValueEvent.h"
#include "app/view/UIGamePanel.h"
#include "data/tables/ConfigEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/Window.h"

namespace engine {
class Camera;
}
class ComboData;
class LevelData;
class LevelResult;

class UIGame : public Window,
               public IEventHandler<Kettlemoor::AddDelayComboCoinEvent>,
               public IEventHandler<Kettlemoor::RefreshCustomerCountEvent>,
               public IEventHandler<Kettlemoor::RefreshGameTimeEvent>,
               public IEventHandler<Kettlemoor::RefreshReslutValueEvent>,
               public IEventHandler<Kettlemoor::RefreshComboEvent>,
               public IEventHandler<Kettlemoor::RefreshComboTimeEvent>,
               public IEventHandler<Kettlemoor::HideCloseEvent> {
public:
    UIGame() = default;
    ~UIGame() override;

    /// The pause button's listener, then the screen-refresh event once.
    void Awake(const WindowParams& paramList) override;
    /// The items from the running level's score sheet, then the seven events (parameters unread).
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;

    void OnNotify(Kettlemoor::AddDelayComboCoinEvent& msg) override;
    void OnNotify(Kettlemoor::RefreshCustomerCountEvent& msg) override;
    void OnNotify(Kettlemoor::RefreshGameTimeEvent& msg) override;
    void OnNotify(Kettlemoor::RefreshReslutValueEvent& msg) override;
    void OnNotify(Kettlemoor::RefreshComboEvent& msg) override;
    void OnNotify(Kettlemoor::RefreshComboTimeEvent& msg) override;
    void OnNotify(Kettlemoor::HideCloseEvent& msg) override;

    /// Opens the pause window.
    void OnClickConfig();

    // World positions of the HUD's elements; the zero vector for a missing one.
    /// The goal bar's icon of the level's goal: where bills fly to.
    engine::Vector3 GetBillToPos() const;
    engine::Vector3 GetCakePropPos() const;
    engine::Vector3 GetTimeModePos() const;
    engine::Vector3 GetCustomerModePos() const;
    engine::Vector3 GetGameModePos() const;
    engine::Vector3 GetComboItemPos() const;
    /// The stage-world point under the view's banner-top anchor, as `camera` sees it; the zero vector
    /// without a view, an anchor or a camera.
    engine::Vector3 GetBannerTopWorldPos(const engine::Camera* camera) const;

    /// The level runs (also its extra and revive runs): only then do the HUD's buttons act.
    static bool IsLevelPlaying();

    UIGamePanel* MainPanel() const { return mMainPanel.Get(); }
    LevelResult* Result() const { return mLevelResult.get(); }
    bool IsShowClosed() const { return mIsShowClosed; }
    float ComboBarValue() const { return mComboBarValue; }
    const ComboData* CurComboData() const { return mComboData; }

    /// Tween time of the combo bar when it rises.
    float mComboDuration = 0.1f;
    /// Tween time of the bar when it empties, and the wait before credited coins show.
    float mComboResetDuration = 0.3f;
    /// The combo level that fills the bar.
    int mComboMax = 5;
    /// Seconds the combo coins fly to the goal bar.
    static constexpr float kComboCoinFlyDuration = 0.6f;

private:
    void ShowClose();
    /// The goal bar follows the sheet when its value changed.
    void RefreshProgress();
    void ComboTimeStep(float comboTime);
    /// The pending coins onto the sheet, the label and the flight.
    void AddComboCoinImmediately();
    /// The coins fly to the goal bar in a coin-goal level; elsewhere the bar is refreshed at once.
    void ComboCoinFly();
    void StopListening();

    engine::Ref<UIGamePanel> mMainPanel;
    /// Shared with the controller, so a restart's new sheet never leaves this one dangling.
    std::shared_ptr<LevelResult> mLevelResult;
    const LevelData* mLevelData = nullptr;
    GoalMode mGoal = GoalMode::None;
    int mLastResultValue = 0;
    bool mIsShowClosed = false;
    const ComboData* mComboData = nullptr;
    float mComboBarValue = 0.0f;
    bool mIsListening = false;
    /// The wait before credited coins show, on the view.
    engine::Coroutine mComboCoinRoutine;
};
