/*
 * Runs the wheel's window from the click to the granted reward. A free-spin click and a
 * rewarded-ad success both end in StartSpinWheel, which gives the wheel two callbacks: one draws
 * the winning sector and returns its angle, the other pays out at the stop. The draw leaves its
 * result in mCurIndex and mCurRewardId, and the payout reads them, so the draw has to come first.
 * OnShow finds the online system and the table that the other methods depend on, and Unlisten
 * takes back its registrations on disable and on destruction.
 */
#include "meta/wheel/UITurnTable.h"

#include <cmath>
#include <cstdio>

#include "app/ads/AdManager.h"
#include "app/audio/AudioManager.h"
#include "app/economy/RewardManager.h"
#include "data/config/ConStr.h"
#include "data/registry/CommonFormManager.h"
#include "data/tables/FormTurnTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "framework/event/EventManager.h"
#include "meta/online/OnlineManager.h"
#include "meta/online/OnlineTurnTableSystem.h"
#include "meta/wheel/SpinItemCell.h"
#include "meta/wheel/SpinWheel.h"
#include "meta/widget/RewardPopup.h"

using namespace Kettlemoor;

namespace {

void SetActiveIfChanged(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

void SetKey(LocalizeStringHandler* handler, const char* key) {
    if (handler) handler->Init(0)->SetText(key);
}

// Null when there is no manager, or when the system it holds for this type is of another class.
OnlineTurnTableSystem* FindSystem() {
    OnlineManager* manager = OnlineManager::Instance();
    return manager ? dynamic_cast<OnlineTurnTableSystem*>(manager->GetOnlineSystem(OnlineType::OnlineTurnTable))
                   : nullptr;
}

/// Lights the rim in opposite pairs, (0, 4), (1, 5), ..., and around again.
engine::Routine LightLoop(std::vector<engine::Ref<engine::GameObject>> lights) {
    // With 8 lights half is 4: step runs 0, 1, 2, 3, 0 and lights step and step + 4. With an odd
    // count the last light is switched off and never lit. Fewer than two lights end the routine
    // here, which also avoids a modulo by zero below.
    const size_t half = lights.size() / 2;
    if (half == 0) co_return;
    for (size_t step = 0;; step = (step + 1) % half) {
        for (auto& light : lights)
            if (engine::GameObject* go = light.Get()) go->SetActive(false);
        if (engine::GameObject* go = lights[step].Get()) go->SetActive(true);
        if (engine::GameObject* go = lights[step + half].Get()) go->SetActive(true);
        co_await engine::WaitForSeconds(UITurnTable::LightInterval);
    }
}

}  // namespace

// Covers a window destroyed without a last OnDisable. After an OnDisable the token is already 0,
// so the online system is not touched again.
UITurnTable::~UITurnTable() { Unlisten(); }

void UITurnTable::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UITurnTablePanel>();
    UITurnTablePanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UITurnTable: the view has no UITurnTablePanel");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    AddButtonClickListener(panel->BtnFreeSpin.Get(), [this] { OnClickFreeSpin(); });
    AddButtonClickListener(panel->BtnAd.Get(), [this] { OnClickAd(); });
    AddButtonClickListener(panel->BtnGetFinalReward.Get(), [this] { OnClickGetFinalReward(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UITurnTable::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    mOnlineTurnTableSystem = FindSystem();
    if (!mOnlineTurnTableSystem) {
        engine::Log::Error("OnlineTurnTableSystem not found!!!");
        return;
    }
    EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);
    // OnShow can run again without an OnDisable in between. The old countdown callback goes first,
    // or each tick would be handled twice and the older token would be lost.
    if (mCountdownToken) mOnlineTurnTableSystem->RemoveCheckAction(mCountdownToken);
    mCountdownToken = mOnlineTurnTableSystem->RegisterCheckAction([this](float t) { CheckTimeCountDown(t); });
    mFormTurnTable = CommonFormManager::GetFormTurnTable();
    RefreshSpin();
    RefreshUI();
    if (UITurnTablePanel* panel = mMainPanel.Get()) {
        // Stops a loop left from an earlier show, since two loops would switch each other's lights
        // off.
        panel->StopCoroutine(mShowLightCoroutine);
        mShowLightCoroutine = panel->StartCoroutine(LightLoop(panel->ImgLightList));
    }
    OnAnimePanelShow(nullptr);
}

void UITurnTable::OnDisable() {
    Unlisten();
    if (UITurnTablePanel* panel = mMainPanel.Get()) panel->StopCoroutine(mShowLightCoroutine);
    mShowLightCoroutine = {};
    DialogWindow::OnDisable();
}

void UITurnTable::Unlisten() {
    EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this);
    // Token 0 means nothing is registered. The system is looked up afresh instead of through the
    // cached pointer, so a manager that no longer exists is skipped.
    if (mCountdownToken)
        if (OnlineTurnTableSystem* system = FindSystem()) system->RemoveCheckAction(mCountdownToken);
    mCountdownToken = 0;
}

void UITurnTable::RefreshSpin() {
    UITurnTablePanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (!mFormTurnTable) {
        engine::Log::Error("没有获取到转盘信息表！");
        return;
    }
    const auto& rows = mFormTurnTable->DataList;
    // Row i fills cell i, up to the shorter of the two lists. The draw uses the same index for the
    // reward and for the cell, so the cells must be listed in the table's order.
    for (size_t i = 0; i < rows.size() && i < panel->SpinItemCellList.size(); ++i)
        if (SpinItemCell* cell = panel->SpinItemCellList[i].Get()) cell->Init(&rows[i]);
    if (SpinWheel* wheel = panel->SpinWheelAgent.Get()) wheel->Init();
}

void UITurnTable::RefreshUI() {
    UITurnTablePanel* panel = mMainPanel.Get();
    if (!panel) return;
    SetKey(panel->StrSpin.Get(), "key_spin1");
    SetKey(panel->StrNotFreeSpin.Get(), "key_countdown_spin");
    SetKey(panel->StrSpin_Countdown.Get(), "key_countdown_spin");
    SetKey(panel->StrAd.Get(), "key_spin2");
    if (!mOnlineTurnTableSystem) return;
    CheckChangeState();
    const int used = mOnlineTurnTableSystem->UseCount();
    // Marker i is on while i < used: after 3 uses, markers 0, 1 and 2 show.
    for (size_t i = 0; i < panel->ObjUseCountList.size(); ++i)
        if (engine::GameObject* marker = panel->ObjUseCountList[i].Get()) marker->SetActive(static_cast<int>(i) < used);
    // The claim button needs both conditions: enough uses, and a final reward that has not been
    // taken yet.
    if (engine::GameObject* final = panel->ObjGetFinalReward.Get())
        final->SetActive(used >= OnlineTurnTableSystem::FinalRewardUseCount &&
                         !mOnlineTurnTableSystem->IsGetFinalReward());
}

// Chooses between the free-spin button and the countdown. It runs on every countdown tick as well
// as on each refresh, so objects are switched only where their state differs.
void UITurnTable::CheckChangeState() {
    UITurnTablePanel* panel = mMainPanel.Get();
    if (!panel || !mOnlineTurnTableSystem) return;
    if (!mOnlineTurnTableSystem->CanShowTimeCountDown()) {
        SetActiveIfChanged(panel->ObjBtnFreeSpin.Get(), true);
        SetActiveIfChanged(panel->ObjTimeCountdown.Get(), false);
        return;
    }
    // Within the countdown view this picks the wording: the running time with its label, or the
    // label without a time.
    const bool coming = mOnlineTurnTableSystem->IsFreeCountDownSpin();
    SetActiveIfChanged(panel->ObjBtnFreeSpin.Get(), false);
    SetActiveIfChanged(panel->ObjTimeCountdown.Get(), true);
    SetActiveIfChanged(panel->ObjTxtCountdown.Get(), coming);
    SetActiveIfChanged(panel->ObjTxtCountdownSpin.Get(), coming);
    SetActiveIfChanged(panel->ObjTxtCountdownNotFreeSpin.Get(), !coming);
}

void UITurnTable::CheckTimeCountDown(float t) {
    UITurnTablePanel* panel = mMainPanel.Get();
    if (!mOnlineTurnTableSystem || !panel) return;
    if (mOnlineTurnTableSystem->CanShowTimeCountDown())
        if (engine::Text* text = panel->TxtCountdown.Get()) {
            // Ticks land up to a frame after their whole second: the nearest whole second is meant.
            const int whole = static_cast<int>(std::lround(t));
            char buffer[32];
            // 59.6 rounds to 60 and prints 01:00. Minutes are not carried into hours, so 3600
            // prints 60:00.
            std::snprintf(buffer, sizeof buffer, "%02d:%02d", whole / 60, whole % 60);
            text->SetText(buffer);
        }
    CheckChangeState();
}

// For running weights 10, 30, 60, an r of 9 gives sector 0, 10 gives 1, 59 gives 2 and 60 gives
// -1, so r has to stay below the total. A sector of weight 0 repeats the total before it and can't
// win.
int UITurnTable::PickSector(const std::vector<int>& runningWeights, int r) {
    for (size_t i = 0; i < runningWeights.size(); ++i)
        if (runningWeights[i] > r) return static_cast<int>(i);
    return -1;
}

float UITurnTable::GetSpinWheelAngle() {
    if (!mFormTurnTable || mFormTurnTable->DataList.empty()) {
        engine::Log::Error("没有奖品数据！！！");
        return 0;
    }
    mWeightList.clear();
    mDicRewardWeight.clear();
    int sum = 0;
    for (const TurnTableData& row : mFormTurnTable->DataList) {
        sum += row.Weight;
        mWeightList.push_back(sum);
        mDicRewardWeight[sum] = row.RewardId;
    }
    const int r = engine::Random::Range(0, sum);
    const int index = PickSector(mWeightList, r);
    if (index < 0) {
        engine::Log::Error("没有奖品数据！！！");
        return 0;
    }
    // Kept until the wheel stops, when SpinOverCallback highlights this cell and grants this
    // reward.
    mCurIndex = index;
    mCurRewardId = mFormTurnTable->DataList[static_cast<size_t>(index)].RewardId;
    // All sectors are equally wide; the weights change only how often each one wins. With 8 rows w
    // is 45, so index 2 lands between 95 and 130. The margin of 5 keeps the angle off the sector
    // borders and needs w above 10, which means fewer than 36 rows.
    const float w = 360.0f / static_cast<float>(mFormTurnTable->DataList.size());
    return engine::Random::Range(w * static_cast<float>(index) + 5, w * static_cast<float>(index + 1) - 5);
}

void UITurnTable::StartSpinWheel() {
    UITurnTablePanel* panel = mMainPanel.Get();
    SpinWheel* wheel = panel ? panel->SpinWheelAgent.Get() : nullptr;
    if (!wheel) return;
    // Both callbacks are in place before the wheel starts. The angle is drawn when the wheel asks
    // for it, not at the click.
    wheel->SetAngleListener([this] { return GetSpinWheelAngle(); });
    wheel->AddFinishListener([this] { SpinOverCallback(); });
    wheel->OnClickStart();
    AudioManager::Instance()->PlayEffectMusic(ConStr::SoundTurnTable);
}

void UITurnTable::SpinOverCallback() {
    UITurnTablePanel* panel = mMainPanel.Get();
    if (!panel) return;
    // The mask was switched on when the spin began. It goes off before the checks below, so an
    // unknown reward can't leave the window covered.
    if (engine::GameObject* mask = panel->ObjMask.Get()) mask->SetActive(false);
    // The table may have more rows than there are cells. The reward is then still granted, only
    // without a highlighted cell.
    SpinItemCell* cell = mCurIndex >= 0 && mCurIndex < static_cast<int>(panel->SpinItemCellList.size())
                             ? panel->SpinItemCellList[static_cast<size_t>(mCurIndex)].Get()
                             : nullptr;
    if (cell) cell->ShowReward();
    if (!CommonFormManager::GetRewardData(mCurRewardId)) {
        engine::Log::Error("没有获取奖励数据");
        return;
    }
    // A gift pack is granted as one reward id but shown as the rows inside it, so the ids for
    // display are worked out separately.
    const std::vector<int> ids = RewardPopup::DisplayIds(mCurRewardId);
    // Granted before the popup opens, so the reward does not depend on the popup being shown or
    // closed.
    RewardManager::Instance()->GetReward(mCurRewardId, 1, "转盘奖励");
    // The popup may close after the cell is gone, so the callback holds a Ref and checks it
    // instead of keeping a bare pointer.
    engine::Ref<SpinItemCell> cellRef = cell;
    RewardPopup::Open(ids, 1, [cellRef] {
        if (SpinItemCell* c = cellRef.Get()) c->RefreshShow();
    });
    AudioManager::Instance()->PlayEffectMusic(ConStr::SoundTurnTableEnd);
}

namespace {
// Start, Prepared and End all count as rolling; None and Init count as at rest, and so does a
// missing wheel.
bool IsRolling(UITurnTablePanel* panel) {
    SpinWheel* wheel = panel ? panel->SpinWheelAgent.Get() : nullptr;
    return wheel && wheel->CurState() != SpinWheel::RollState::None && wheel->CurState() != SpinWheel::RollState::Init;
}
}  // namespace

void UITurnTable::OnClickFreeSpin() {
    UITurnTablePanel* panel = mMainPanel.Get();
    // A spin is paid for first: without a free spin left (or while one rolls) nothing turns.
    if (!mOnlineTurnTableSystem || !panel || IsRolling(panel) || mOnlineTurnTableSystem->FreeTurnTableCount() <= 0)
        return;
    mOnlineTurnTableSystem->UseFreeTurnTableCount();
    if (engine::GameObject* mask = panel->ObjMask.Get()) mask->SetActive(true);
    StartSpinWheel();
    // Redraws now and not at the landing, so the markers and the button show the spent spin while
    // the wheel is still turning.
    RefreshUI();
}

// Only requests the advertisement; the spin starts in OnNotify once the reward is reported. When
// none is ready, IsReadyVedioAd itself asks for a load and shows the tip.
void UITurnTable::OnClickAd() {
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsReadyVedioAd()) ads->ShowVideoAd(RewardAdEnum::UITurnTable, "");
}

void UITurnTable::OnNotify(SSP_RewardAdSuccessEvent& msg) {
    // The event carries the kind that was requested, so rewards earned for other features are
    // ignored here.
    if (msg.RewardType != RewardAdEnum::UITurnTable || !mOnlineTurnTableSystem) return;
    UITurnTablePanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (engine::GameObject* mask = panel->ObjMask.Get()) mask->SetActive(true);
    StartSpinWheel();
    mOnlineTurnTableSystem->UseAdTurnTableCount();
    RefreshUI();
}

void UITurnTable::OnClickGetFinalReward() {
    // The map's wheel button reads the same number for its red dot.
    if (mOnlineTurnTableSystem) mOnlineTurnTableSystem->GetFinalReward(OnlineTurnTableSystem::FinalRewardUseCount);
    // Hides the button once the system reports the final reward as taken.
    RefreshUI();
}

void UITurnTable::OnClickClose() { HideAndClose(); }
