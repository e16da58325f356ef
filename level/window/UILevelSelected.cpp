/*
 * Runs the dialog in which the player chooses to start, upgrade or leave a picked level node.
 * OnShow turns the node into one level row, and RefreshUI paints the panel from that row and the
 * node. The buttons are wired once in Awake, and each handler checks for a node again before it
 * acts. The node pointer acts as the switch: while it is null, start and upgrade do nothing.
 * Starting writes the stage and level ids to the global data first, then hides and closes the
 * window, and only then changes the game state.
 */
#include "level/window/UILevelSelected.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/UpgradeManager.h"
#include "app/fsm/GameFsmManager.h"
#include "app/ui/UIManager.h"
#include "app/widget/Utils.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/LevelData.h"
#include "data/tables/PropData.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Log.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelGuideEntry.h"
#include "level/widget/UIPropItem.h"
#include "level/widget/UIRankItem.h"
#include "level/widget/UIRequirementItem.h"
#include "level/window/LevelWindowSupport.h"

using LevelWindow::SetActive;

namespace {

// A function-local static is built on first use, so the source can be set from another translation
// unit's static initialiser whatever order those run in.
UILevelSelected::SelectedNodeSource& NodeSource() {
    static UILevelSelected::SelectedNodeSource source;
    return source;
}

// The order matters: PropOfGuide uses a guide's index here as its index in the panel's PropList,
// so DoubleCoins at index 1 selects the second booster. CheckGuide also tries the guides in this
// order.
constexpr int kBoosterGuides[] = {static_cast<int>(UIGuideEnum::SuperCooker),
                                  static_cast<int>(UIGuideEnum::DoubleCoins),
                                  static_cast<int>(UIGuideEnum::FastCooking)};

}  // namespace

void UILevelSelected::SetSelectedNodeSource(SelectedNodeSource source) { NodeSource() = std::move(source); }
const UILevelSelected::SelectedNodeSource& UILevelSelected::GetSelectedNodeSource() { return NodeSource(); }

// The first call fetches the stored function and the second runs it, so the node is looked up
// afresh each time. An unset source gives null.
const WorldLevelDataInfo* UILevelSelected::CurSelectedLevelDataInfo() {
    return NodeSource() ? NodeSource()() : nullptr;
}

void UILevelSelected::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UILevelSelectedPanel>();
    UILevelSelectedPanel* panel = mMainPanel.Get();
    // Without the panel no button is wired; later methods test mMainPanel for themselves and
    // return early.
    if (!panel) {
        engine::Log::Error("UILevelSelected: the view has no UILevelSelectedPanel");
        return;
    }
    AddButtonClickListener(panel->BtnStartGame.Get(), [this] { OnClickStartGame(); });
    AddButtonClickListener(panel->BtnUpgrade.Get(), [this] { OnClickUpgrade(); });
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UILevelSelected::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    mLevelDataInfo = CurSelectedLevelDataInfo();
    if (!mLevelDataInfo || !mMainPanel) return;
    const int stageId = mLevelDataInfo->StageId;
    const WorldStageDataInfo* stageInfo = WorldDataManager::Instance()->GetWorldStageDataInfo(stageId);
    LocalData* local = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = local ? local->StageLocalDataManagerAgent() : nullptr;
    StageLocalData* stage = stages ? stages->GetData(stageId, true) : nullptr;

    const LevelData* chosen = nullptr;
    // Picks the first sub-level not yet passed, in list order. A level without a save entry counts
    // as not passed: with rows A passed, B without an entry and C passed, B is chosen.
    for (const LevelData* row : mLevelDataInfo->LevelDataList) {
        if (!row) continue;
        const LevelLocalData* entry = stage ? stage->FindLevelLocalData(row->Id) : nullptr;
        if (!entry || !entry->IsLevelPassed()) {
            chosen = row;
            break;
        }
    }
    if (!chosen && !mLevelDataInfo->LevelDataList.empty()) {
        // Every sub-level passed: the node's own last row, never a row left from another node.
        chosen = mLevelDataInfo->LevelDataList.back();
        engine::Log::Warning("Every level of node " + std::to_string(mLevelDataInfo->Level) +
                             " is passed; the window shows its last one");
    }
    // The row shown is the stage's own one, looked up by id, so a missing stage or an id the stage
    // lacks ends in the error branch below.
    const LevelData* row = chosen && stageInfo ? stageInfo->GetLevelData(chosen->Id) : nullptr;
    if (!row) {
        engine::Log::Error("The level-select window has no level row for node " +
                           std::to_string(mLevelDataInfo->Level) + " of stage " + std::to_string(stageId));
        // mCurLevelData may still hold the row of an earlier show. Clearing the node makes
        // RefreshUI, start and upgrade return early, so that old row cannot be played.
        mLevelDataInfo = nullptr;
        return;
    }
    mCurLevelData = row;
    RefreshUI();
    // The guide check waits for the end of the show animation, by when RefreshUI has already
    // filled and, if needed, locked the boosters.
    OnAnimePanelShow([this] { CheckGuide(); });
}

void UILevelSelected::RefreshUI() {
    UILevelSelectedPanel* panel = mMainPanel.Get();
    const LevelData* row = mCurLevelData;
    if (!panel || !row || !mLevelDataInfo) return;
    const int stageId = mLevelDataInfo->StageId;
    if (LocalizeStringHandler* level = panel->StrLevel.Get())
        level->Init(1)->SetText("key_level2", std::to_string(row->Level));
    LevelWindow::SetText(panel->StrStart.Get(), "key_level1");

    const auto& rows = mLevelDataInfo->LevelDataList;
    // The panel has a fixed set of marks and the node decides how many show: with 5 marks and 3
    // rows, marks 0 to 2 are filled and 3 and 4 are hidden.
    for (size_t i = 0; i < panel->RankItemList.size(); ++i) {
        UIRankItem* rank = panel->RankItemList[i].Get();
        if (!rank) continue;
        const bool shown = i < rows.size();
        SetActive(rank->gameObject(), shown);
        if (shown) rank->Init(rows[i], stageId);
    }

    if (row->Mode == GameMode::TimeLimit) {
        SetActive(panel->ObjTimeLimit, true);
        SetActive(panel->ObjCustomerLimit, false);
        if (engine::Text* text = panel->TxtTimeLimit.Get()) text->SetText(Utils::GetTimeStr(row->TimeLimit));
    } else if (row->Mode == GameMode::CountLimit) {
        SetActive(panel->ObjCustomerLimit, true);
        SetActive(panel->ObjTimeLimit, false);
        // The customer count is not a field of the row; it is the number of timeline nodes the
        // stage holds for this level id.
        const int count =
            LevelWindow::TimelineNodeCount(WorldDataManager::Instance()->GetWorldStageDataInfo(stageId), row->Id);
        if (engine::Text* text = panel->TxtCustomerLimit.Get()) text->SetText(std::to_string(count));
    }

    const LevelWindow::RequirementRows requirements = LevelWindow::RequirementRows::Of(*panel);
    if (UIRequirementItem* goal = LevelWindow::ShowGoalRow(requirements, row->Goal))
        goal->SetInfo(std::to_string(row->GoalValue), true);
    LevelWindow::ShowFailureRow(requirements, LevelWindow::FailureTypeOfId(row->FailureConditionsId));

    for (const auto& prop : panel->PropList)
        if (UIPropItem* item = prop.Get()) item->Init(row->Id);

    SetActive(panel->ObjRecommend, LevelWindow::CanRecommendUpgrade(stageId));

    // One due guide is enough to lock every booster. This has to follow the Init loop above, so
    // that the lock is applied to items already set up for this level.
    bool guideDue = false;
    for (int guide : kBoosterGuides)
        guideDue = guideDue || LevelGuideEntry::Current().IsTriggerGameOutsideGuide(guide, mLevelDataInfo);
    if (guideDue)
        for (const auto& prop : panel->PropList)
            if (UIPropItem* item = prop.Get()) item->LockProp(row->Id);
}

// Starts at most one guide per show: the first one due in array order wins and the rest wait for a
// later show.
void UILevelSelected::CheckGuide() {
    for (int guide : kBoosterGuides) {
        if (LevelGuideEntry::Current().IsTriggerGameOutsideGuide(guide, mLevelDataInfo)) {
            LevelGuideEntry::Current().CheckOutsideGuide(guide);
            return;
        }
    }
}

// With enough energy the level starts at once. Otherwise EnterLevel is handed to the purchase as
// its callback, and this window stays open meanwhile.
void UILevelSelected::OnClickStartGame() {
    if (!mLevelDataInfo || !mCurLevelData) return;
    if (Kettlemoor::PlayerEnergyManager::Instance()->CheckEnergy()) {
        EnterLevel();
        return;
    }
    LevelWindow::OpenEnergyPurchase(UIRootType::TopWindow, [this] { EnterLevel(); });
}

void UILevelSelected::EnterLevel() {
    UILevelSelectedPanel* panel = mMainPanel.Get();
    // Checked again because this can run from the purchase callback, some time after the click
    // that passed the same test.
    if (!panel || !mLevelDataInfo || !mCurLevelData) return;
    DataManager* data = DataManager::Current();
    GlobalData* run = data ? data->GlobalDataAgent() : nullptr;
    // The reset comes before UseSelectedProps so that it clears what an earlier run left and not
    // what this start adds.
    if (run) run->GetLevelExternalPropsInfo()->Reset();
    const int levelId = mCurLevelData->Id;
    LevelWindow::UseSelectedProps(panel->PropList, levelId, "开始关卡页面/使用道具");
    if (run) {
        // Both ids are stored before the state change below, so the new state finds the chosen
        // level in place.
        run->StageId = mLevelDataInfo->StageId;
        run->LevelId = levelId;
    }
    // The state changes only once the hide animation has ended and the dialog is closed.
    OnAnimePanelHide([this] {
        CloseDialog();
        GameFsmManager::Instance()->ChangeState(GameFsmState::Gameing);
    });
}

void UILevelSelected::OnClickUpgrade() {
    if (!mLevelDataInfo) return;
    // The id is copied into the lambda because that runs after the hide animation, when
    // mLevelDataInfo may have changed.
    const int stageId = mLevelDataInfo->StageId;
    OnAnimePanelHide([this, stageId] {
        CloseDialog();
        if (UIManager* ui = UIManager::Current())
            ui->CloseWindow(UIRootType::TopWindow, ConStrUI::MainMenuPanel, true, false);
        // Opened last, after this dialog and the main menu are closed. The panel name passed along
        // is this window's own.
        Kettlemoor::UpgradeManager::Instance()->OpenUpgradePanel(stageId, ConStrUI::LevelSelectedPanel);
    });
}

void UILevelSelected::OnClickClose() { HideAndClose(); }

UIPropItem* UILevelSelected::PropOfGuide(int guideType) const {
    UILevelSelectedPanel* panel = mMainPanel.Get();
    if (!panel) return nullptr;
    // The bound 3 is the length of kBoosterGuides and must change with it. PropList comes from the
    // view and may be shorter, so its size is tested separately.
    for (size_t i = 0; i < 3; ++i)
        if (guideType == kBoosterGuides[i]) return i < panel->PropList.size() ? panel->PropList[i].Get() : nullptr;
    return nullptr;
}

engine::Vector3 UILevelSelected::GetPropPos(int guideType) const {
    UIPropItem* item = PropOfGuide(guideType);
    return item ? item->transform()->position() : engine::Vector3{};
}

// The callback is handed to the booster and never run here, so it is not called when no booster
// matches.
void UILevelSelected::ShowPropUnlock(int guideType, std::function<void()> callback) {
    if (UIPropItem* item = PropOfGuide(guideType)) item->ShowUnlock(std::move(callback));
}
