#pragma once
// The goal summary at the end of a level ("UIGoalEndPanel", Window root): the win banner, or the limit,
// what the goal still missed and the condition that fired. It closes itself 0.6 s after its show
// animation, and its close moves the level on to the celebration.

#include "app/event/UIGoalEndAnimeHideEvent.h"
#include "app/event/UIGoalEndAnimeShowEvent.h"
#include "app/view/UIGoalEndPanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class GlobalData;
class LevelData;
class LevelResult;

class UIGoalEnd
    : public Kettlemoor::DialogWindow<Kettlemoor::UIGoalEndAnimeShowEvent, Kettlemoor::UIGoalEndAnimeHideEvent> {
public:
    using ViewType = UIGoalEndPanel;
    /// Seconds between the end of the show animation and the hide.
    static constexpr float kStayTime = 0.6f;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    /// Hides the view; while the level waits in GoalEnd it moves on to Celebrate.
    void OnDisable() override;

    UIGoalEndPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    void RefreshView(const LevelResult& result);
    engine::Routine StayThenHide();

    engine::Ref<UIGoalEndPanel> mMainPanel;
    GlobalData* mGlobalData = nullptr;
    const LevelData* mLevelData = nullptr;
};
