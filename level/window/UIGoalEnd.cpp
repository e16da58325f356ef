/*
 * Announces whether the finished level was won or lost, stays for a moment and then closes by
 * itself. No button is wired here: the show animation's callback starts a timed wait, and the end
 * of that wait hides the window. OnShow gathers the result and the level row and passes on to
 * RefreshView only when these and the panel exist. Closing the window is what moves a level
 * waiting in GoalEnd to its next state.
 */
#include "level/window/UIGoalEnd.h"

#include <algorithm>
#include <string>

#include "app/widget/Utils.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/tables/LevelData.h"
#include "engine/Log.h"
#include "level/LevelManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/widget/UIRequirementItem.h"
#include "level/window/LevelStateGuard.h"
#include "level/window/LevelWindowSupport.h"

using LevelWindow::SetActive;

void UIGoalEnd::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIGoalEndPanel>();
    UIGoalEndPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIGoalEnd: the view has no UIGoalEndPanel");
        return;
    }
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIGoalEnd::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    DataManager* data = DataManager::Current();
    mGlobalData = data ? data->GlobalDataAgent() : nullptr;
    GameBehaviourController* controller = LevelManager::mGameController.get();
    mLevelData = controller ? controller->GetLevelData() : nullptr;
    const LevelResult* result = controller ? controller->GetLevelResult() : nullptr;
    // Without the data the view stays unfilled, but the window still shows and closes, so the
    // level is not held up.
    if (result && mLevelData && mMainPanel) RefreshView(*result);
    // The wait needs the panel to run its coroutine; without one the window closes directly.
    OnAnimePanelShow([this] {
        if (UIGoalEndPanel* panel = mMainPanel.Get())
            panel->StartCoroutine(StayThenHide());
        else
            HideAndClose();
    });
}

engine::Routine UIGoalEnd::StayThenHide() {
    co_await engine::WaitForSeconds(kStayTime);
    HideAndClose();
}

// Relies on the panel and mLevelData being set, which OnShow has tested.
void UIGoalEnd::RefreshView(const LevelResult& result) {
    UIGoalEndPanel* panel = mMainPanel.Get();
    const LevelData& row = *mLevelData;
    // The hard variant wins over the bonus one here (the goal window tests bonus first).
    const bool hard = row.IsHardLevel;
    // Each variant excludes the ones before it, so exactly one panel and its matching title are
    // active.
    const bool bonus = !hard && mGlobalData && mGlobalData->IsBonusLevel;
    const bool normal = !hard && !bonus;
    SetActive(panel->ObjPanelHard, hard);
    SetActive(panel->ObjTitleHard, hard);
    SetActive(panel->ObjPanelBonus, bonus);
    SetActive(panel->ObjTitleBonus, bonus);
    SetActive(panel->ObjPanelNormal, normal);
    SetActive(panel->ObjTitleNormal, normal);

    // A win needs no figures, so everything after this block deals with a failure only.
    if (result.IsSuccess()) {
        if (LocalizeSpriteHandler* win = panel->SPWin.Get()) win->Init()->SetSprite("win");
        SetActive(panel->ObjWin, true);
        SetActive(panel->ObjFail, false);
        return;
    }
    SetActive(panel->ObjFail, true);
    SetActive(panel->ObjWin, false);
    LevelWindow::ShowLimit(*panel, row.Mode, result.TimeLimit, result.CountLimit);

    const LevelWindow::RequirementRows rows = LevelWindow::RequirementRows::Of(*panel);
    if (UIRequirementItem* goal = LevelWindow::ShowGoalRow(rows, row.Goal)) {
        // The goal's own counter, combo coins included, as the level's success rule counts it.
        const int reached = result.ResultValue();
        // A goal of 20 with 14 reached shows 6 missing. With 25 reached the clamp gives 0 instead
        // of -5 and the goal is marked as met, even though the level failed.
        const int missing = std::max(0, row.GoalValue - reached);
        goal->SetDetailInfo(LevelWindow::GoalKey(row.Goal), std::to_string(missing), reached >= row.GoalValue);
    }
    const LevelTargetType condition = LevelWindow::FailureTypeOfId(row.FailureConditionsId);
    UIRequirementItem* fired = LevelWindow::ShowFailureRow(rows, condition);
    if (fired) {
        // ShowFailureRow has already made the row visible, so it is hidden again when NeedTryAgain
        // is false.
        if (result.NeedTryAgain())
            fired->SetDetailInfo(LevelWindow::FailureKey(condition), "", false);
        else
            SetActive(fired->gameObject(), false);
    }
}

void UIGoalEnd::OnDisable() {
    // The base class finishes its own disabling before the state change starts the next phase.
    DialogWindow::OnDisable();
    // A close in any other state leaves the level where it is.
    if (LevelWindow::LevelWaitsIn({LevelFsmState::GoalEnd}))
        LevelManager::Instance()->ChangeLevelState(LevelFsmState::Celebrate);
}
