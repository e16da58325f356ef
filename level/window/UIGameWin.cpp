/*
 * Banks the outcome of a won level as the window opens, then leaves for the main scene after a
 * click or a completed advertisement. SaveResult has to run before the view is filled, because it
 * sets the diamond count that the view shows. A null mLevelResult means that nothing was saved:
 * RewardCoins then gives 0 and the doubling is refused. mLeaving lets a single exit through per
 * show, whichever of the click and the advertisement event comes first.
 */
#include "level/window/UIGameWin.h"

#include <algorithm>
#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_LevelReward.h"
#include "app/analytics/LevelResultType.h"
#include "app/fsm/GameFsmManager.h"
#include "app/host/AdPlacementConstants.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/config/ConStr.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/LevelData.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/window/LevelWindowSupport.h"

using LevelWindow::SetActive;

// The event manager was given this object's pointer, so the registration has to end before the
// object does.
UIGameWin::~UIGameWin() { StopListening(); }

// Called from OnDisable and again from the destructor, and also after a show that never
// registered.
void UIGameWin::StopListening() {
    EventManager::Instance()->RemoveListening<Kettlemoor::SSP_RewardAdSuccessEvent>(this);
}

void UIGameWin::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIGameWinPanel>();
    UIGameWinPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIGameWin: the view has no UIGameWinPanel");
        return;
    }
    AddButtonClickListener(panel->BtnContinue.Get(), [this] { OnClickContinue(); });
    // Close shares the continue path, so the reward is reported whichever button is used.
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickContinue(); });
    AddButtonClickListener(panel->BtnDoubleCoin.Get(), [this] { OnClickDoubleCoin(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

// With 30 bill coins and 5 combo coins this gives 35.
int UIGameWin::RewardCoins() const { return mLevelResult ? mLevelResult->CoinCount + mLevelResult->ComboCoinCount : 0; }

void UIGameWin::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    // A window shown again must accept clicks again.
    mLeaving = false;
    GameBehaviourController* controller = LevelManager::mGameController.get();
    mLevelResult = controller ? controller->GetLevelResultShared() : nullptr;
    mLevelData = controller ? controller->GetLevelData() : nullptr;
    UIGameWinPanel* panel = mMainPanel.Get();
    if (!mLevelResult || !mLevelData) {
        engine::Log::Error("UIGameWin: no score sheet or level row; nothing is saved");
        // Cleared even if only the level row was missing, so the later steps need to test just
        // this one pointer.
        mLevelResult.reset();
    } else {
        // Sent before the world lookup, so the win is reported even when it cannot be saved.
        LevelWindow::SendLevelEnd(mLevelData->Id, LevelResultType::Win, *mLevelResult);
        const int worldId = WorldDataManager::Instance()->GetWorldIdByStageId(mLevelResult->StageId);
        if (worldId == -1) {
            // Nothing is saved; the window still shows and its buttons still lead out.
            engine::Log::Error("没有获取到当前场景对应的世界 id，StageId：" + std::to_string(mLevelResult->StageId));
            mLevelResult.reset();
        } else {
            // Registered only on the path that saves, since a doubling makes sense only for coins
            // already banked.
            EventManager::Instance()->AddListening<Kettlemoor::SSP_RewardAdSuccessEvent>(this);
            if (DataManager* data = DataManager::Current())
                if (GlobalData* run = data->GlobalDataAgent()) run->WorldId = worldId;
            SaveResult();
        }
    }

    if (panel) {
        LevelWindow::SetText(panel->StrTitle.Get(), "key_playing3");
        LevelWindow::SetText(panel->StrContinue.Get(), "key_playing4");
        LevelWindow::SetText(panel->StrDoubleGold.Get(), "key_playing5");
        const bool coins = mLevelResult && mLevelResult->CoinCount > 0;
        SetActive(panel->ObjCoin, coins);
        if (coins)
            if (engine::Text* text = panel->TxtCoin.Get()) text->SetText("+" + std::to_string(RewardCoins()));
        const bool diamonds = mLevelResult && mLevelResult->DiamondCount > 0;
        SetActive(panel->ObjDiamond, diamonds);
        if (diamonds)
            if (engine::Text* text = panel->TxtDiamond.Get())
                text->SetText("+" + std::to_string(mLevelResult->DiamondCount));
    }
    OnAnimePanelShow(nullptr);

    ResourcesManager* resources = ResourcesManager::Instance();
    UIManager* ui = UIManager::Current();
    engine::Transform* effectRoot = ui ? ui->GetUIRoot(UIRootType::Effect) : nullptr;
    engine::GameObject* effect =
        resources ? resources->GetObj(FactoryType::CommonEffect, ConStr::GameWinEffect, effectRoot) : nullptr;
    // Kept so that OnDisable can hand the same object back to the pool.
    mObjWinEffect = effect;
    if (effect) {
        engine::Transform* t = effect->transform();
        // A pooled effect can still carry the parent, scale and position of its last use, so these
        // are set again. The position is left alone if the panel has no marker for it.
        if (effectRoot && t->parent() != effectRoot) t->SetParent(effectRoot, false);
        t->SetLocalScale({1, 1, 1});
        if (panel && panel->TransGameWinEffectPos) t->SetLocalPosition(panel->TransGameWinEffectPos->localPosition());
    }
}

// Needs both the result and the level row. Each save store is tested separately, so a missing one
// skips its own part and the rest is still written.
void UIGameWin::SaveResult() {
    LevelResult& result = *mLevelResult;
    DataManager* data = DataManager::Current();
    GlobalData* run = data ? data->GlobalDataAgent() : nullptr;
    LocalData* local = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = local ? local->StageLocalDataManagerAgent() : nullptr;

    result.MedalCount = 0;
    // A bonus level gets no diamonds from the row, no next level and no passed mark, but its coins
    // and the latest level are still saved below. Without run state the level is treated as an
    // ordinary one.
    if (!(run && run->IsBonusLevel)) {
        result.DiamondCount = mLevelData->BonusDiamond;
        const WorldStageDataInfo* stage = WorldDataManager::Instance()->GetWorldStageDataInfo(result.StageId);
        // After level 7 this is 8 if the stage has a row for level 8, otherwise 0.
        result.NextLevelId = stage && stage->GetLevelData(result.LevelId + 1) ? result.LevelId + 1 : 0;
        if (StageLocalData* record = stages ? stages->GetData(result.StageId, true) : nullptr)
            record->SetLevelPassed(result.LevelId);
    }
    if (run) {
        run->ResetLevelFailCount();
        run->JustPlayLevelResult = mLevelResult;
    }
    // Replaying an old level must not move progress back: with 9 stored, winning level 4 keeps 9.
    if (stages) stages->SetLatestLevelId(std::max(stages->LatestLevelId(), result.LevelId));
    if (CurrencyLocalData* currency = local ? local->CurrencyLocalDataAgent() : nullptr) {
        if (result.DiamondCount > 0) currency->SetDiamond(currency->Diamond() + result.DiamondCount);
        // The first share of the coins; the advertisement path later adds the same amount once
        // more.
        currency->SetCoin(currency->Coin() + RewardCoins());
    }
    if (mLevelData->HasKey)
        if (KeyTaskLocalData* keys = local ? local->KeyTaskLocalDataAgent() : nullptr)
            keys->SetKeyCount(keys->KeyCount() + 1);
}

// The amount is only reported here, not banked, so callers must have added the coins already.
void UIGameWin::Leave(int reportedCoins) {
    if (AdManager* ads = AdManager::Instance()) {
        ChannelEventData_LevelReward reward;
        reward.SetRewardCount(reportedCoins);
        ads->SendEvent_LevelReward(&reward);
    }
    CloseDialog();
    GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
}

void UIGameWin::OnClickContinue() {
    // Further clicks during the hide animation are ignored, otherwise the reward would be reported
    // twice.
    if (mLeaving) return;
    mLeaving = true;
    const int coins = RewardCoins();
    OnAnimePanelHide([this, coins] { Leave(coins); });
}

void UIGameWin::OnClickDoubleCoin() {
    // mLeaving stays false here, because the reward arrives through OnNotify; until then the
    // player can still continue without it.
    if (mLeaving || !mLevelResult) return;
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsReadyVedioAd())
        ads->ShowVideoAd(RewardAdEnum::UIGameWin_DoubleGold, AdPlacementConstants::UI_GAMEWIN_DOUBLEGOLD);
}

void UIGameWin::OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) {
    // The event also serves other placements, so the type is checked. Setting mLeaving below makes
    // a repeated event harmless to the coin balance.
    if (msg.RewardType != RewardAdEnum::UIGameWin_DoubleGold || !mLevelResult || mLeaving) return;
    mLeaving = true;
    const int coins = RewardCoins();
    // With 35 coins, 35 were banked on opening, 35 more are added here and 70 are reported.
    OnAnimePanelHide([this, coins] {
        LocalData* local = DataManager::CurrentLocalData();
        if (CurrencyLocalData* currency = local ? local->CurrencyLocalDataAgent() : nullptr)
            currency->SetCoin(currency->Coin() + coins);
        Leave(coins * 2);
    });
}

void UIGameWin::OnDisable() {
    // Listening ends first, so no reward event reaches a window that is being torn down.
    StopListening();
    if (engine::GameObject* effect = mObjWinEffect.Get())
        if (ResourcesManager* resources = ResourcesManager::Instance())
            resources->RecycleObj(FactoryType::CommonEffect, ConStr::GameWinEffect, effect);
    mObjWinEffect.Reset();
    DialogWindow::OnDisable();
}
