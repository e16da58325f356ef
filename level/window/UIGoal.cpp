/*
 * Presents a level's limit, goal and failure condition, then sends two icons to the game window
 * and closes itself. The steps form a chain of callbacks: the show animation leads to the flights,
 * each landing raises a shared counter, and the last one starts a short wait before the hide. An
 * icon that cannot be sent is counted as landed, so the chain does not stall. OnDisable takes back
 * icons still in the air and only then lets a waiting level move on.
 */
#include "level/window/UIGoal.h"

#include <string>

#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/tables/FailureConditionData.h"
#include "data/tables/LevelData.h"
#include "engine/Log.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/hud/GoalEffectItem.h"
#include "level/rules/GameBehaviourController.h"
#include "level/widget/UIRequirementItem.h"
#include "level/window/LevelStateGuard.h"
#include "level/window/LevelWindowSupport.h"
#include "level/window/UIGame.h"

using LevelWindow::SetActive;

namespace {

// A missing object gives the zero vector, so a flight can still start without its icon.
engine::Vector3 PositionOf(engine::Component* component) {
    return component ? component->transform()->position() : engine::Vector3{};
}
engine::Vector3 PositionOf(engine::GameObject* go) { return go ? go->transform()->position() : engine::Vector3{}; }

}  // namespace

void UIGoal::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIGoalPanel>();
    UIGoalPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIGoal: the view has no UIGoalPanel");
        return;
    }
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIGoal::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    // Both counters restart on each show; otherwise landings from an earlier show would count
    // towards this one.
    mIconFlyEndCount = 0;
    mMaxIconFlyEndCount = 0;
    DataManager* data = DataManager::Current();
    mGlobalData = data ? data->GlobalDataAgent() : nullptr;
    GameBehaviourController* controller = LevelManager::mGameController.get();
    mLevelData = controller ? controller->GetLevelData() : nullptr;
    if (!mLevelData) engine::Log::Error("UIGoal: the level has no level row");
    RefreshView();
    // The flights wait for the show animation, so their start positions are read from a panel that
    // has been shown.
    OnAnimePanelShow([this] { StartIconFlights(); });
}

void UIGoal::RefreshView() {
    UIGoalPanel* panel = mMainPanel.Get();
    if (!panel || !mLevelData) return;
    const LevelData& row = *mLevelData;
    const bool bonus = mGlobalData && mGlobalData->IsBonusLevel;
    // Bonus is tested first, so a hard bonus level shows the bonus panel, and exactly one of the
    // three panels is active.
    const bool hard = !bonus && row.IsHardLevel;
    SetActive(panel->ObjPanelBonus, bonus);
    SetActive(panel->ObjPanelHard, hard);
    SetActive(panel->ObjPanelNormal, !bonus && !hard);

    // A mode other than these two leaves both limit displays as they were.
    if (row.Mode == GameMode::TimeLimit) {
        SetActive(panel->ObjTimeLimit, true);
        SetActive(panel->ObjCustomerLimit, false);
        if (engine::Text* text = panel->TxtTimeLimit.Get()) text->SetText(std::to_string(row.TimeLimit));
    } else if (row.Mode == GameMode::CountLimit) {
        SetActive(panel->ObjCustomerLimit, true);
        SetActive(panel->ObjTimeLimit, false);
        LevelManager* level = LevelManager::Instance();
        // The customer count is not read from the level row but counted from the timeline nodes of
        // the current stage and level.
        const int count =
            LevelWindow::TimelineNodeCount(level ? level->CurrentWoldStageData : nullptr, LevelManager::LevelId);
        if (engine::Text* text = panel->TxtCustomerLimit.Get()) text->SetText(std::to_string(count));
    }

    const LevelWindow::RequirementRows rows = LevelWindow::RequirementRows::Of(*panel);
    if (UIRequirementItem* goal = LevelWindow::ShowGoalRow(rows, row.Goal))
        goal->SetDetailInfo(LevelWindow::GoalKey(row.Goal), std::to_string(row.GoalValue), true);
    // If the id has no condition data, the failure rows are not touched.
    if (const FailureConditionData* condition =
            Kettlemoor::CommonFormManager::GetFailureConditionsData(row.FailureConditionsId)) {
        if (UIRequirementItem* shown = LevelWindow::ShowFailureRow(rows, condition->TargetType))
            shown->SetDetailInfo(LevelWindow::FailureKey(condition->TargetType), "", true);
    }
}

void UIGoal::StartIconFlights() {
    UIGoalPanel* panel = mMainPanel.Get();
    // With nothing to fly from, no landing would ever trigger the close, so the window closes
    // directly.
    if (!panel || !mLevelData) {
        HideAndClose();
        return;
    }
    // The name stays empty for a mode without an icon, and FlyIcon takes an empty name as an
    // immediate landing.
    std::string limitName;
    engine::Vector3 limitFrom;
    if (mLevelData->Mode == GameMode::TimeLimit) {
        limitFrom = PositionOf(panel->TransTimeLimitIcon.Get());
        limitName = "UIGameModeEffect_TimeLimit";
    } else if (mLevelData->Mode == GameMode::CountLimit) {
        limitFrom = PositionOf(panel->TransCustomerLimitIcon.Get());
        limitName = "UIGameModeEffect_CustomerLimit";
    } else {
        limitFrom = PositionOf(panel->ObjCustomerLimit.Get());
    }
    std::string goalName;
    engine::Vector3 goalFrom;
    UIRequirementItem* goalRow = nullptr;
    switch (mLevelData->Goal) {
        case GoalMode::Like:
            goalRow = panel->GoalLike.Get();
            goalName = "UIGoalEffect_Like";
            break;
        case GoalMode::Dish:
            goalRow = panel->GoalDish.Get();
            goalName = "UIGoalEffect_Dish";
            break;
        case GoalMode::Coin:
            goalRow = panel->GoalCoin.Get();
            goalName = "UIGoalEffect_Coin";
            break;
        default:
            break;
    }
    // A known goal whose row is missing still flies, starting from the parent of the like row
    // instead.
    if (goalRow) {
        goalFrom = PositionOf(goalRow->TransIconPos.Get());
    } else if (UIRequirementItem* like = panel->GoalLike.Get()) {
        engine::Transform* parent = like->transform()->parent();
        goalFrom = parent ? parent->position() : engine::Vector3{};
    }
    // Both flights are counted before either is sent: one that lands at once must not close the
    // window under the other.
    mMaxIconFlyEndCount = 2;
    // If neither icon can be made, these two calls raise the count to 1 and then 2, and the
    // closing wait starts at once.
    FlyIcon(limitName, limitFrom, false);
    FlyIcon(goalName, goalFrom, true);
}

void UIGoal::FlyIcon(const std::string& effectName, const engine::Vector3& from, bool isGoal) {
    UIManager* ui = UIManager::Current();
    engine::GameObject* item = ui && !effectName.empty() ? ui->CreateUIItem(UIRootType::Effect, effectName) : nullptr;
    if (!item) {
        OnIconFlyEnd();
        return;
    }
    // The landing point comes from the game window, so without that window there is nowhere to
    // fly. The cast also gives null for a window of another type.
    auto* game = dynamic_cast<UIGame*>(ui->FindWindow(UIRootType::Window, ConStrUI::GamePanel));
    auto* effect = item->GetComponent<GoalEffectItem>();
    if (!game || !effect) {
        // A broken effect goes back to its pool and counts as landed, so the window still closes.
        if (!effect) engine::Log::Error("没有获取到订单效果脚本 GoalEffectItem");
        if (ResourcesManager* resources = ResourcesManager::Instance()) resources->RecycleUIItem(effectName, item);
        OnIconFlyEnd();
        return;
    }
    item->transform()->SetPosition(from);
    // OnDisable needs this name to return the item to the pool it came from.
    effect->EffectName = effectName;
    // Registered before StartFly, so a flight that lands immediately is still counted.
    effect->RegisterCallback([this] { OnIconFlyEnd(); });
    engine::Vector3 to;
    if (isGoal) {
        effect->CurGoalEffectType = GoalEffectItem::GoalEffectEnum::Goal;
        to = game->GetBillToPos();
    } else {
        effect->CurGoalEffectType = GoalEffectItem::GoalEffectEnum::GameMode;
        // The limit icon lands on the display that matches the level's mode; other modes use the
        // general mode position.
        to = mLevelData->Mode == GameMode::TimeLimit    ? game->GetTimeModePos()
             : mLevelData->Mode == GameMode::CountLimit ? game->GetCustomerModePos()
                                                        : game->GetGameModePos();
    }
    // Stored before the start so that OnDisable can find it. Landed effects stay in the list and
    // are filtered out there.
    mFlyingEffects.emplace_back(effect);
    effect->StartFly(from, to, false, kFlyTime);
}

void UIGoal::OnIconFlyEnd() {
    ++mIconFlyEndCount;
    // With two flights the first landing gives 1 and returns, the second gives 2 and goes on. The
    // test for equality keeps a surplus landing from starting a second wait.
    if (mIconFlyEndCount != mMaxIconFlyEndCount) return;
    // The coroutine runs on the panel, so it is started only while the panel exists and is active
    // in the scene.
    if (UIGoalPanel* panel = mMainPanel.Get(); panel && panel->gameObject()->activeInHierarchy())
        panel->StartCoroutine(StayThenHide());
}

engine::Routine UIGoal::StayThenHide() {
    co_await engine::WaitForSeconds(kStayTime);
    HideAndClose();
}

void UIGoal::OnDisable() {
    // The list is moved out first, so the member is already empty while the effects are being
    // cleared.
    std::vector<engine::Ref<GoalEffectItem>> flying = std::move(mFlyingEffects);
    // A moved-from vector is valid but its content is unspecified, hence the explicit clear.
    mFlyingEffects.clear();
    for (const auto& ref : flying) {
        GoalEffectItem* effect = ref.Get();
        // Effects that have landed or no longer exist are left alone; only those still flying are
        // stopped and recycled here.
        if (!effect || !effect->IsFlying()) continue;
        effect->Clear();
        if (ResourcesManager* resources = ResourcesManager::Instance())
            resources->RecycleUIItem(effect->EffectName, effect->gameObject());
    }
    DialogWindow::OnDisable();
    // Closing in any other level state must not push the level on, so the state is tested first.
    // The change comes after the base class has done its own disabling.
    if (LevelWindow::LevelWaitsIn({LevelFsmState::Init}))
        LevelManager::Instance()->ChangeLevelState(LevelFsmState::ContentUpgrade);
}
