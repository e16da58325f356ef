/*
 * Records a lost level when the window opens, then offers the ways out of it. OnShow fetches the
 * shared result and the level row from the running controller, and SaveFailure and RefreshView run
 * only once both are known to exist. The button handlers wired in Awake work from the same two
 * fields, but they can also fire when the data was missing, so they check again or fall back.
 * Replay restarts at once, while the other two exits wait for the hide animation.
 */
#include "level/window/UIGameFail.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/analytics/LevelResultType.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/UpgradeManager.h"
#include "app/fsm/GameFsmManager.h"
#include "app/widget/Utils.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/LevelData.h"
#include "data/tables/PropData.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/widget/UIPropItem.h"
#include "level/widget/UIRequirementItem.h"
#include "level/window/LevelWindowSupport.h"

using LevelWindow::SetActive;

namespace {

// May return null when no save data is loaded, so callers test the result before touching it.
GlobalData* RunState() {
    DataManager* data = DataManager::Current();
    return data ? data->GlobalDataAgent() : nullptr;
}

}  // namespace

void UIGameFail::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIGameFailPanel>();
    UIGameFailPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIGameFail: the view has no UIGameFailPanel");
        return;
    }
    AddButtonClickListener(panel->BtnReplay.Get(), [this] { OnClickReplay(); });
    AddButtonClickListener(panel->BtnUpgrade.Get(), [this] { OnClickUpgrade(); });
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIGameFail::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    GameBehaviourController* controller = LevelManager::mGameController.get();
    // Shared ownership keeps the result alive for this window even if the controller drops its own
    // pointer.
    mLevelResult = controller ? controller->GetLevelResultShared() : nullptr;
    mLevelData = controller ? controller->GetLevelData() : nullptr;
    if (mLevelResult && mLevelData) {
        const int worldId = WorldDataManager::Instance()->GetWorldIdByStageId(mLevelResult->StageId);
        if (worldId == -1) {
            // Nothing is saved; the window still shows and its buttons still lead out.
            engine::Log::Error("没有获取到当前场景对应的世界 id，StageId：" + std::to_string(mLevelResult->StageId));
        } else {
            if (GlobalData* run = RunState()) run->WorldId = worldId;
            // Only the emptiness of the list counts, not its content: a show with any parameter
            // skips the save, so a reopening neither counts the failure twice nor takes energy
            // again.
            if (paramList.empty()) SaveFailure();
        }
        RefreshView();
    } else {
        engine::Log::Error("UIGameFail: no score sheet or level row; nothing is saved");
    }
    // Runs on the error paths too, so missing data does not leave the player without a window.
    OnAnimePanelShow(nullptr);
}

// Needs mLevelResult to be set, which OnShow has checked before the call.
void UIGameFail::SaveFailure() {
    LevelResult& result = *mLevelResult;
    GlobalData* run = RunState();
    // The run's level id is preferred; the result's own id stands in when there is no run state.
    LevelWindow::SendLevelEnd(run ? run->LevelId : result.LevelId, LevelResultType::Fail, result);
    if (run) run->AddLevelFailCount(result.LevelId);
    if (!result.CheckGameFalse()) {
        LocalData* local = DataManager::CurrentLocalData();
        StageLocalDataManager* stages = local ? local->StageLocalDataManagerAgent() : nullptr;
        if (StageLocalData* stage = stages ? stages->GetData(result.StageId, true) : nullptr) {
            stage->GetLevelLocalData(result.LevelId).SetResultValue(result.ResultValue());
            // The value is set on the nested level entry, so the stage record is marked as changed
            // separately.
            stage->SetDirty();
        }
    }
    if (run) run->JustPlayLevelResult = mLevelResult;
    // Stands outside the null checks above, so the attempt costs energy even when no save data
    // could be reached.
    Kettlemoor::PlayerEnergyManager::Instance()->ReduceEnergy();
}

void UIGameFail::RefreshView() {
    UIGameFailPanel* panel = mMainPanel.Get();
    if (!panel) return;
    const LevelResult& result = *mLevelResult;
    const LevelData& row = *mLevelData;
    // The limits come from the result of this attempt, the goal and failure condition from the
    // level row.
    LevelWindow::ShowLimit(*panel, row.Mode, result.TimeLimit, result.CountLimit);
    const LevelWindow::RequirementRows rows = LevelWindow::RequirementRows::Of(*panel);
    if (UIRequirementItem* goal = LevelWindow::ShowGoalRow(rows, row.Goal))
        goal->SetInfo(std::to_string(row.GoalValue), true);
    LevelWindow::ShowFailureRow(rows, LevelWindow::FailureTypeOfId(row.FailureConditionsId));
    for (const auto& prop : panel->PropList)
        if (UIPropItem* item = prop.Get()) item->Init(row.Id);
    SetActive(panel->ObjRecommend, LevelWindow::CanRecommendUpgrade(result.StageId));
}

void UIGameFail::OnClickReplay() {
    if (!mLevelData) return;
    if (Kettlemoor::PlayerEnergyManager::Instance()->CheckEnergy()) {
        Replay();
        return;
    }
    // Replay is handed over as a callback and may run later, which is why it checks mLevelData
    // again itself.
    LevelWindow::OpenEnergyPurchase(UIRootType::Window, [this] { Replay(); });
}

void UIGameFail::Replay() {
    UIGameFailPanel* panel = mMainPanel.Get();
    if (!mLevelData) return;
    // The external props are reset before the new selection is applied, and both happen before
    // RestartGame, so the new attempt does not start with the choices of the last one.
    if (GlobalData* run = RunState()) run->GetLevelExternalPropsInfo()->Reset();
    const int levelId = mLevelData->Id;
    if (panel) LevelWindow::UseSelectedProps(panel->PropList, levelId, "游戏失败页面/使用道具");
    if (LevelManager* level = LevelManager::Instance()) level->RestartGame();
    HideAndClose();
}

void UIGameFail::OnClickUpgrade() {
    // Read now and captured by value, because the callback runs after the hide; without a result
    // the level manager's current stage is used.
    const int stageId = mLevelResult ? mLevelResult->StageId : LevelManager::StageId;
    OnAnimePanelHide([this, stageId] {
        CloseDialog();
        Kettlemoor::UpgradeManager::Instance()->OpenUpgradePanel(stageId, ConStrUI::GameFailPanel);
    });
}

// The state changes only after the hide and the close, so the window is gone before the main scene
// takes over.
void UIGameFail::OnClickClose() {
    OnAnimePanelHide([this] {
        CloseDialog();
        GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
    });
}
