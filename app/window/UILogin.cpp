/*
 * Takes the player from the loading bar into a game state. Showing the window decides once, from
 * the save and the global configuration, whether the player is new, then starts a coroutine on the
 * panel that steps the bar until the login reports 100. Building the world data follows, and its
 * callback acts on the stored decision: a new player goes straight on, a returning one waits for a
 * click. On both paths the window is closed and the available run state filled in before the state
 * machine changes state.
 */
#include "app/window/UILogin.h"

#include "app/ads/AdManager.h"
#include "app/fsm/GameFsmManager.h"
#include "app/game/GameManager.h"
#include "app/localization/LocalizeSpriteHandler.h"
#include "app/localization/LocalizeStringHandler.h"
#include "app/ui/UIManager.h"
#include "data/config/Utils.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"

namespace {

GlobalData* RunState() {
    DataManager* data = DataManager::Instance();
    return data ? data->GlobalDataAgent() : nullptr;
}

}  // namespace

void UILogin::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UILoginPanel>();
    if (UILoginPanel* panel = mMainPanel.Get())
        AddButtonClickListener(panel->BtnEnterGame.Get(), [this] { OnClickEnterGame(); });
}

void UILogin::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
    InitLocalize();
    UILoginPanel* panel = mMainPanel.Get();
    if (panel && panel->BtnEnterGame) panel->BtnEnterGame->gameObject()->SetActive(false);
    if (panel && panel->ObjSlider) panel->ObjSlider->SetActive(true);

    LocalData* save = DataManager::CurrentLocalData();
    StageLocalDataManager* stages = save ? save->StageLocalDataManagerAgent() : nullptr;
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    if (stages && config) {
        // Decided before the routine starts, because CheckIsNewPlayer reads the flag at its end.
        // New means that the latest level in the save still equals InitLevelId.
        mIsNewPlayer = stages->LatestLevelId() == config->InitLevelId;
    } else {
        // Without the save or the global numbers nobody can be started on a first level.
        engine::Log::Error("UILogin: no stage save record or no global configuration; treated as a returning player");
        mIsNewPlayer = false;
    }

    // On the view's own object, so it keeps running while the scene changes underneath.
    if (panel) panel->StartCoroutine(LoginRoutine());
    if (AdManager* ads = AdManager::Instance()) ads->SendEvent_GameStart();
}

void UILogin::InitLocalize() {
    UILoginPanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (LocalizeSpriteHandler* logo = panel->SpLogo.Get()) logo->SetSprite("logo");
    if (LocalizeSpriteHandler* play = panel->SpBtnPlay.Get()) play->SetSprite("btnPlay");
    if (LocalizeStringHandler* text = panel->StrLoading.Get()) text->SetText("key_loading");
}

void UILogin::RefreshProgressLogin(float progress) {
    UILoginPanel* panel = mMainPanel.Get();
    engine::Transform* bar = panel ? panel->TransBar.Get() : nullptr;
    // The bar slides in from negative x: at progress 0.4 it sits at (0.4 - 1) * 570 = -342, and at
    // 1 it reaches 0.
    if (bar) bar->SetLocalPosition(engine::Vector3((progress - 1) * mBarDis, 0, 0));
}

engine::Routine UILogin::LoginRoutine() {
    int progress = 0;
    while (progress < 100) {
        // The last value is handed back in to get the next one, so the loop ends only once
        // OnGameLogin returns 100 or more.
        progress = GameManager::OnGameLogin(progress);
        RefreshProgressLogin(progress * 0.01f);
        co_await engine::WaitForNextFrame();
    }
    // Puts the bar at exactly 0 even if the last step went past 100; the wait then gives the full
    // bar a frame before the world data is built.
    RefreshProgressLogin(1);
    co_await engine::WaitForNextFrame();
    WorldDataManager::Instance()->Init([this] { CheckIsNewPlayer(); });
}

void UILogin::CheckIsNewPlayer() {
    if (mIsNewPlayer) {
        engine::Log::Info("新玩家，自动进入游戏界面");
        AutoEnterGame();
        return;
    }
    engine::Log::Info("老玩家，进入主页面");
    UILoginPanel* panel = mMainPanel.Get();
    if (panel && panel->BtnEnterGame) panel->BtnEnterGame->gameObject()->SetActive(true);
    if (panel && panel->ObjSlider) panel->ObjSlider->SetActive(false);
}

void UILogin::AutoEnterGame() {
    if (UIManager* ui = UIManager::Current()) ui->CloseWindow(UIRootType::Window, this, true, false);
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    // CheckIsNewPlayer comes here only if OnShow found a configuration, so level 0 is just the
    // fallback for its absence now.
    const int level = config ? config->FirstLevelId : 0;
    if (GlobalData* run = RunState()) {
        run->StageId = Utils::GetStageId(level);
        run->LevelId = level;
    }
    GameFsmManager::Instance()->ChangeState(GameFsmState::Gameing);
}

void UILogin::OnClickEnterGame() {
    if (UIManager* ui = UIManager::Current()) ui->CloseWindow(UIRootType::Window, this, true, false);
    LocalData* save = DataManager::CurrentLocalData();
    // Without a run state or a save, WorldId keeps its earlier value and the main scene is still
    // entered.
    if (GlobalData* run = RunState(); run && save) run->WorldId = save->GetLatestOpenedWorldId();
    engine::Log::Info("进入主界面");
    GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
}
