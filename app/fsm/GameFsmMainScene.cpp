/*
 * Brings up the main scene with its map, menu windows and music. Entry requests the scene and
 * hands over callbacks that drive a step counter: windows are registered, the map manager is
 * awaited and initialised, the guide is preloaded, and then a routine builds the heavier windows
 * one per frame. That routine and the step function share the counter and two flags, which tell
 * whether the routine has started and finished. When loading ends, the world's music starts and
 * the main menu opens.
 */
#include "app/fsm/GameFsmMainScene.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "app/fsm/SceneEntries.h"
#include "app/game/GameManager.h"
#include "app/host/SSPManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/scene/ChangeSceneManager.h"
#include "app/ui/UIManager.h"
#include "data/config/ConStr.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "engine/render/RenderBackend.h"
#include "framework/ui/ConStrUI.h"
#include "framework/ui/Window.h"

// The names and root types here are the ones later used to preload, find and open the windows, so
// a change must be repeated in PreloadedWindows and wherever a panel is opened.
const GameWindowTable& GameFsmMainScene::Windows() {
    static const GameWindowTable table = {
        {"UIMainMenu", ConStrUI::MainMenuPanel, UIRootType::TopWindow},
        {"UILevelSelected", ConStrUI::LevelSelectedPanel, UIRootType::TopWindow},
        {"UIPropPurchase", ConStrUI::PropPurchasePanel, UIRootType::TopWindow},
        {"UIComingSoon", ConStrUI::ComingSoonPanel, UIRootType::TopWindow},
        {"UIUnlock", ConStrUI::UnlockPanel, UIRootType::TopWindow},
        {"UIGetReward", ConStrUI::GetRewardPanel, UIRootType::TopWindow},
        {"UIBuyEnergy", ConStrUI::BuyEnergyPanel, UIRootType::TopWindow},
        {"UICurrencyStore", ConStrUI::CurrencyStorePanel, UIRootType::TopWindow},
        {"UIShop", ConStrUI::ShopPanel, UIRootType::TopWindow},
        {"UIOnlineReward", ConStrUI::OnlineRewardPanel, UIRootType::TopWindow},
        {"UITurnTable", ConStrUI::TurnTablePanel, UIRootType::TopWindow},
        {"UIEndlessRewardBox", ConStrUI::EndlessRewardBoxPanel, UIRootType::TopWindow},
        {"UIUpgrade", ConStrUI::UpgradePanel, UIRootType::Window},
        {"UIPassCheck", ConStrUI::PassCheckPanel, UIRootType::Window},
        {"UIWorldMap", ConStrUI::WorldMapPanel, UIRootType::Window},
        {"UIDaily", ConStrUI::DailyPanel, UIRootType::Window},
        {"UITask", ConStrUI::TaskPanel, UIRootType::Window},
        {"UIMainMenuConfig", ConStrUI::MainMenuConfigPanel, UIRootType::Window},
        {"UIGuideProp", ConStrUI::GuidePropPanel, UIRootType::Guide},
        {"UIGuideUpgrade", ConStrUI::GuideUpgradePanel, UIRootType::Guide},
    };
    return table;
}

// Kept out of the main table because it is registered only in debug mode.
const GameWindowEntry& GameFsmMainScene::DebugWindow() {
    static const GameWindowEntry entry = {"UIDebug", ConStrUI::DebugPanel, UIRootType::TopWindow};
    return entry;
}

// A subset of Windows with matching names and roots, since a window has to be registered before it
// is preloaded. Each entry also adds one to the loading counter.
const GameWindowTable& GameFsmMainScene::PreloadedWindows() {
    static const GameWindowTable table = {
        {"UIUpgrade", ConStrUI::UpgradePanel, UIRootType::Window},
        {"UIPassCheck", ConStrUI::PassCheckPanel, UIRootType::Window},
        {"UITask", ConStrUI::TaskPanel, UIRootType::Window},
        {"UIDaily", ConStrUI::DailyPanel, UIRootType::Window},
        {"UILevelSelected", ConStrUI::LevelSelectedPanel, UIRootType::TopWindow},
    };
    return table;
}

// Asked on entry and again on exit, so the answer must stay the same in between for the debug
// window to be unregistered. A missing bridge or configuration is logged and counts as no debug
// mode.
bool GameFsmMainScene::IsDebugMode() {
    SSPManager* bridge = SSPManager::Instance();
    if (!bridge || !bridge->BuildConfigAgent) {
        engine::Log::Error("No build configuration on the host bridge; the debug window is left out");
        return false;
    }
    return bridge->BuildConfigAgent->DebugMode;
}

// ---------------------------------------------------------------- entry and exit

void GameFsmMainScene::OnEnter() {
    // All three must be cleared for a repeated entry. With both flags left true, the default
    // branch would jump from 0 straight to 10 and skip registering the windows and initialising
    // the map.
    mPreLoadProgress = 0;
    mStartPreloadUI = false;
    mPreloadOver = false;
    if (ChangeSceneManager* scenes = ChangeSceneManager::Instance())
        scenes->ChangeNextScene(
            ConStr::MainScene, nullptr, nullptr, [this](int progress) { return OnPreLoad(progress); },
            [this] { OnPreLoadFinish(); }, true);
}

void GameFsmMainScene::OnExit() {
    UnRegisterWindows(Windows());
    if (IsDebugMode()) UnRegisterWindows({DebugWindow()});
    if (ResourcesManager* resources = ResourcesManager::Instance()) {
        // The map pool is released only by this state; the UIItem pool is cleared by the game
        // state's exit as well.
        resources->ClearFactory(FactoryType::Map);
        resources->ClearFactory(FactoryType::UIItem);
    }
}

void GameFsmMainScene::RegisterAllWindows() {
    RegisterWindows(Windows());
    if (IsDebugMode()) RegisterWindows({DebugWindow()});
}

// ---------------------------------------------------------------- preload

int GameFsmMainScene::OnPreLoad(int progress) {
    WorldMapEntry& map = SceneEntries::WorldMap();
    switch (progress) {
        case 1:
            RegisterAllWindows();
            mPreLoadProgress = 2;
            break;
        case 3:
            // Waits silently for the map manager of the new scene.
            mPreLoadProgress = map.HasWorldMapManager() ? 4 : 3;
            break;
        case 5:
            // Reached only after step 3 has seen a map manager.
            map.Init();
            mPreLoadProgress = 6;
            break;
        case 7:
            mPreLoadProgress = 7;
            map.PreLoadGuide([this] { mPreLoadProgress += 1; });
            break;
        case 10: {
            // Counter and flag are set before the routine starts, so the additions it makes are
            // not overwritten.
            mPreLoadProgress = 10;
            mStartPreloadUI = true;
            if (GameManager* game = GameManager::Instance()) game->StartCoroutine(PreloadWindows());
            break;
        }
        default:
            // Before the window routine starts, the counter simply follows the caller's value plus
            // one, which links the numbered steps: 0 to 1, 2 to 3, 4 to 5.
            if (!mStartPreloadUI) {
                mPreLoadProgress = progress + 1;
            } else if (mPreloadOver) {
                // The five windows take the counter from 10 to 15; from there it grows by ten a
                // call, 25, 35 and so on to 95, and the next 105 is clamped to 100.
                mPreLoadProgress += 10;
            } else {
                return mPreLoadProgress;  // the windows are still being made; unclamped
            }
            break;
    }
    mPreLoadProgress = std::clamp(mPreLoadProgress, 0, 100);
    return mPreLoadProgress;
}

engine::Routine GameFsmMainScene::PreloadWindows() {
    const GameWindowTable& windows = PreloadedWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        // The first window is made without waiting and each later one a frame after the last,
        // which spreads the cost over several frames.
        if (i > 0) co_await engine::WaitForNextFrame();
        if (UIManager* ui = UIManager::Current()) {
            ui->PreloadWindow(windows[i].rootType, windows[i].uiName, {});
            // Its pictures decoded now, behind the loading screen, so its first opening draws no slow frame.
            Window* window = ui->FindWindow(windows[i].rootType, windows[i].uiName);
            // Warm-up is skipped when there is no render backend or the window was not found.
            if (engine::RenderBackend* drawing = engine::RenderBackend::Current(); drawing && window)
                drawing->WarmUp(window->ObjPanel.Get());
        }
        // Counted even when there is no UI manager, so the loading bar cannot get stuck on a
        // window that was not made.
        mPreLoadProgress += 1;
    }
    // Set after the last window; until then the default branch returns the counter without adding
    // to it.
    mPreloadOver = true;
}

void GameFsmMainScene::OnPreLoadFinish() {
    if (std::optional<int> worldId = SceneEntries::WorldMap().MapControllerWorldId()) {
        const WorldData* world = Kettlemoor::CommonFormManager::GetWorldData(*worldId);
        // A world without data or with an empty music name starts silently, with no error logged.
        if (world && !world->BGM.empty()) {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgMusic(world->BGM, true, true, {}, 0);
        }
    } else {
        engine::Log::Error("The world map has no map controller; the main scene starts without its music");
    }
    // Opened whether or not music was found, so a missing map controller does not keep the player
    // from the menu.
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIRootType::TopWindow, ConStrUI::MainMenuPanel, true, {});
}
