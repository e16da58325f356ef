/*
 * Starts the game's services, ticks the timers and offers the shared tip and mask windows. Start
 * loads the configuration first and goes on to save data, guide, energy, windows, audio and timers
 * only if every save table was read; otherwise it ends on a message screen. Login is entered from
 * the advertisement event, not from Start. The two window pointers are caches that are checked
 * against the window manager before each later use.
 */
#include "app/game/GameManager.h"

#include "app/audio/AudioManager.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/SceneEntries.h"
#include "app/localization/LanguageManager.h"
#include "app/ui/UIManager.h"
#include "app/widget/UIMask.h"
#include "app/widget/UITips.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/ScreenNotice.h"
#include "framework/event/EventManager.h"
#include "framework/timer/TimerSys.h"
#include "framework/ui/ConStrUI.h"

KM_REGISTER_COMPONENT(GameManager, engine::MonoBehaviour)

// ---------------------------------------------------------------- life cycle

void GameManager::SingletonAwake() {
    // This listening ends at the first delivery, at a refused start or in OnDestroy, whichever
    // comes first; OnDestroy asks for the removal again even if it was already done.
    EventManager::Instance()->AddListening<Kettlemoor::SSP_AppOpenAdCloseEvent>(this);
}

void GameManager::Start() {
    engine::Log::Info("TODO：获取内存");
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
    engine::Application::SetSleepTimeout(-1);

    Kettlemoor::CommonFormManager::Init();
    // The list is read after Init, which does the loading. Returning here leaves the save data,
    // the common windows and the rest below untouched.
    if (!Kettlemoor::CommonFormManager::UnreadSaveTables().empty()) {
        StopUnreadableStart();
        return;
    }
    LanguageManager::Instance()->Init();
    if (DataManager* data = DataManager::Instance()) {
        data->Init();
        data->InitLocalData();
    }
    if (!SceneEntries::Guide().InitGuideManager())
        engine::Log::Error("No GuideManager in the start scene; the game goes on without the tutorial");
    Kettlemoor::PlayerEnergyManager::Instance()->Init();
    InitCommonWindows();
    if (AudioManager* audio = AudioManager::Instance()) audio->Init();
    TimerSys::Instance()->Start();
}

void GameManager::StopUnreadableStart() {
    std::string tables;
    // Joins the paths with a comma between them and none in front: "a" and "b" become "a, b".
    for (const std::string& path : Kettlemoor::CommonFormManager::UnreadSaveTables())
        tables += (tables.empty() ? "" : ", ") + path;
    const std::string reason =
        "The game's configuration cannot be read (" + tables + "); the game cannot start, and nothing is saved";
    engine::Log::Error(reason);
    // The save would be made from the missing tables; whatever runs on must not write it.
    engine::Prefs::HoldWrites();
    // Still listening, the manager would enter the login when the advertisement closes, despite
    // the missing configuration.
    EventManager::Instance()->RemoveListening<Kettlemoor::SSP_AppOpenAdCloseEvent>(this);
    engine::Application::FailStart(reason);
    engine::ScreenNotice::Show(
        "Kettlemoor cannot start: its configuration cannot be read.\n\n" + tables +
            "\n\nNothing was saved. Reinstall the game, or check the folder given with --assets.",
        engine::ScreenNotice::Kind::Screen);
}

void GameManager::Update() { TimerSys::Instance()->Update(); }

// Runs after a refused start too, so the timer and energy calls here can reach services that Start
// never brought up.
void GameManager::OnDestroy() {
    StopAllCoroutines();
    EventManager::Instance()->RemoveListening<Kettlemoor::SSP_AppOpenAdCloseEvent>(this);
    TimerSys::Instance()->Clear();
    Kettlemoor::PlayerEnergyManager::Instance()->OnDestroy();
}

void GameManager::OnNotify(Kettlemoor::SSP_AppOpenAdCloseEvent&) {
    // Once only: later app-open advertisements must not restart the game.
    EventManager::Instance()->RemoveListening<Kettlemoor::SSP_AppOpenAdCloseEvent>(this);
    GameFsmManager::Instance()->ChangeState(GameFsmState::Login);
}

// ---------------------------------------------------------------- tips and mask

void GameManager::InitCommonWindows() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->Register<Kettlemoor::UITips>(UIRootType::Tips, ConStrUI::TipsPanel);
    ui->Register<Kettlemoor::UIMask>(UIRootType::Mask, ConStrUI::MaskPanel);
    // The cast gives null when no window was opened or it has another type; ShowUIMask and
    // HideUIMask then do nothing.
    mUIMask = dynamic_cast<Kettlemoor::UIMask*>(ui->OpenWindow(UIRootType::Mask, ConStrUI::MaskPanel, true, {}));
    if (mUIMask) mUIMask->HideMask();
}

Kettlemoor::UITips* GameManager::TipsWindow() {
    UIManager* ui = UIManager::Current();
    // The cached pointer is only compared, never dereferenced, until the tips root is found to
    // hold that same window. A replaced or closed one resets the cache, and ShowTip opens a new
    // window.
    if (!ui || !mUITips || ui->FindWindow(UIRootType::Tips, ConStrUI::TipsPanel) != mUITips) mUITips = nullptr;
    return mUITips;
}

Kettlemoor::UIMask* GameManager::MaskWindow() {
    UIManager* ui = UIManager::Current();
    // Same check as for the tips, but a lost mask is not opened again by the callers.
    if (!ui || !mUIMask || ui->FindWindow(UIRootType::Mask, ConStrUI::MaskPanel) != mUIMask) mUIMask = nullptr;
    return mUIMask;
}

void GameManager::ShowTip(const std::string& tipMsg, const std::string& param0) {
    if (!TipsWindow()) {
        UIManager* ui = UIManager::Instance();
        if (ui)
            mUITips =
                dynamic_cast<Kettlemoor::UITips*>(ui->OpenWindow(UIRootType::Tips, ConStrUI::TipsPanel, true, {}));
        if (!mUITips) return;
    }
    mUITips->ShowTip(tipMsg, param0);
}

void GameManager::ShowUIMask() {
    if (Kettlemoor::UIMask* mask = MaskWindow()) mask->ShowMask();
}

void GameManager::HideUIMask() {
    if (Kettlemoor::UIMask* mask = MaskWindow()) mask->HideMask();
}

// From 0 the counter climbs by ones to 10, then by tens: 9 gives 10, 10 gives 20, 90 gives 100.
// That is 19 calls to reach 100. Nothing caps it, as 100 gives 110, so the caller decides when to
// stop.
int GameManager::OnGameLogin(int progress) {
    if (progress == 1) return 2;
    if (progress > 9) return progress + 10;
    return progress + 1;
}
