#pragma once
// The level's goal ("UIGoalPanel", Window root), opened by the level's init state: the limit, the goal
// and the failure condition; then the limit and goal icons fly down to the game window's displays, and
// 0.6 s after both have landed the window animates out. Its close moves the level on from Init.

#include <string>
#include <vector>

#include "app/event/UIGoalAnimeHideEvent.h"
#include "app/event/UIGoalAnimeShowEvent.h"
#include "app/view/UIGoalPanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class GlobalData;
class LevelData;
class GoalEffectItem;
class UIGame;

class UIGoal : public Kettlemoor::DialogWindow<Kettlemoor::UIGoalAnimeShowEvent, Kettlemoor::UIGoalAnimeHideEvent> {
public:
    using ViewType = UIGoalPanel;
    /// Seconds an icon flies.
    static constexpr float kFlyTime = 1.5f;
    /// Seconds between the last landing and the hide.
    static constexpr float kStayTime = 0.6f;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    /// Hides the view; while the level waits in Init it moves on to ContentUpgrade.
    void OnDisable() override;

    UIGoalPanel* MainPanel() const { return mMainPanel.Get(); }
    int IconFlyEndCount() const { return mIconFlyEndCount; }
    int MaxIconFlyEndCount() const { return mMaxIconFlyEndCount; }

private:
    void RefreshView();
    void StartIconFlights();
    /// One icon: made on the effect root and sent on its way, or counted as landed at once.
    void FlyIcon(const std::string& effectName, const engine::Vector3& from, bool isGoal);
    void OnIconFlyEnd();
    engine::Routine StayThenHide();

    engine::Ref<UIGoalPanel> mMainPanel;
    const LevelData* mLevelData = nullptr;
    GlobalData* mGlobalData = nullptr;
    int mIconFlyEndCount = 0;
    int mMaxIconFlyEndCount = 0;
    /// Icons in the air; a close stops them, so none lands on a window that is gone.
    std::vector<engine::Ref<GoalEffectItem>> mFlyingEffects;
};
