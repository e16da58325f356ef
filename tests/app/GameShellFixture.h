#pragma once
// The whole shell in one process: a scratch copy of the shipped assets (with a plain template for each
// window the game states register that has no template yet), a running engine with a scripted host,
// and the start scene loaded, so the game states, the scene switch and the login window run as in the
// game. Later parts of the game can be stood in for through SceneEntries.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmMainScene.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "app/scene/ChangeSceneManager.h"
#include "app/ui/UIManager.h"
#include "app/window/UILoading.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"

namespace gameshell {

/// Stands in for a window class of a later part of the game that is not linked into this test.
class StandInWindow : public Window {};

/// Every window of the game states, the debug window included.
inline std::vector<GameWindowEntry> AllStateWindows() {
    std::vector<GameWindowEntry> windows = GameFsmMainScene::Windows();
    windows.push_back(GameFsmMainScene::DebugWindow());
    for (const GameWindowEntry& w : GameFsmGaming::Windows()) windows.push_back(w);
    return windows;
}

/// Window classes this test executable lacks get the stand-in, so the states can register every name.
inline void StandInMissingWindowClasses() {
    for (const GameWindowEntry& w : AllStateWindows())
        if (!GameWindowClasses::Has(w.className)) GameWindowClasses::Add<StandInWindow>(w.className);
}

inline std::filesystem::path ShippedAssets() { return KETTLEMOOR_ASSETS_DIR; }

/// A copy of the shipped assets under a fresh temporary folder, plus an inactive, empty template for
/// every window of the game states that has none.
inline std::filesystem::path MakeAssetsCopy(const std::string& tag) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("km-shell-" + std::to_string(::getpid()) + "-" + tag);
    fs::remove_all(root);
    fs::copy(ShippedAssets(), root, fs::copy_options::recursive);
    for (const GameWindowEntry& w : AllStateWindows()) {
        const fs::path file = root / "UI" / "Panel" / (std::string(w.uiName) + ".json");
        if (fs::exists(file)) continue;
        std::ofstream(file) << R"({"name": ")" << w.uiName
                            << R"(", "active": false, "components": [{"type": "RectTransform"}]})";
    }
    return root;
}

/// Puts a replaced scene entry back when the test ends.
struct EntryGuard {
    std::unique_ptr<LevelEntry> level;
    std::unique_ptr<WorldMapEntry> worldMap;
    bool levelSet = false, worldMapSet = false;
    ~EntryGuard() {
        if (levelSet) SceneEntries::SetLevel(std::move(level));
        if (worldMapSet) SceneEntries::SetWorldMap(std::move(worldMap));
    }
};

class GameShellFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override {
        engine::HostMessages::Clear();
        GameFsmManager::Instance()->Reset();
        StandInMissingWindowClasses();
        engine::SortingLayers::Reset();
        engine::Screen::SetResolution(1080, 1920);
        oldRoot = engine::Resources::Root();
        std::string tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(tag.begin(), tag.end(), '/', '_');
        root = MakeAssetsCopy(tag);
        engine::Resources::SetRoot(root);
        engine::Sprites::ClearCache();
        e = std::make_unique<engine::Engine>(EngineOptions());
    }
    void TearDown() override {
        e.reset();
        engine::HostMessages::Clear();
        GameFsmManager::Instance()->Reset();
        engine::Resources::SetRoot(oldRoot);
        engine::Sprites::ClearCache();
        std::filesystem::remove_all(root);
    }
    /// The engine's options; a test with saves on disk overrides it.
    virtual engine::Engine::Options EngineOptions() { return {}; }

    /// Loads the start scene and runs its first frame: the start-up sequence has run.
    void StartGame() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("StartScene"));
        Tick();
    }
    /// The host reports the app-open advertisement closed; the message arrives with the next frame.
    void CloseAppOpenAd() {
        host.SendMessage("AppOpenAdClose");
        Tick();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e->Tick(kStep);
    }
    /// Steps until the condition holds; false when it did not within maxFrames.
    bool TickUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Tick();
        }
        return condition();
    }

    /// Stands a fake in for level play (or the meta game) for the rest of the test.
    template <class T>
    T* StandInLevel() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        auto previous = SceneEntries::SetLevel(std::move(owned));
        if (!entries.levelSet) {
            entries.level = std::move(previous);
            entries.levelSet = true;
        }
        return raw;
    }
    template <class T>
    T* StandInWorldMap() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        auto previous = SceneEntries::SetWorldMap(std::move(owned));
        if (!entries.worldMapSet) {
            entries.worldMap = std::move(previous);
            entries.worldMapSet = true;
        }
        return raw;
    }

    /// The preload counters the scene switch got back, read off the loading bar's second half each frame
    /// until the switch is over.
    std::vector<int> RecordPostCounters(int maxFrames = 600) {
        std::vector<int> counters;
        for (int i = 0; i < maxFrames && !SwitchDone(); ++i) {
            Tick();
            UILoading* loading = Loading();
            if (!loading || SwitchDone()) break;
            const float bar = loading->LoadingProgress();
            if (bar > 0.5f + 1e-4f) counters.push_back(static_cast<int>(std::lround((bar - 0.5f) * 200)));
        }
        return counters;
    }

    static GameFsmManager& Fsm() { return *GameFsmManager::Instance(); }
    static UIRoot* Root(UIRootType type) {
        return UIManager::Current() ? UIManager::Current()->GetRoot(type) : nullptr;
    }
    static bool IsRegistered(UIRootType type, const std::string& uiName) {
        UIRoot* r = Root(type);
        return r && r->IsRegistered(uiName);
    }
    static UILoading* Loading() {
        UIManager* ui = UIManager::Current();
        return ui ? dynamic_cast<UILoading*>(ui->FindWindow(UIRootType::Loading, "UILoadingPanel")) : nullptr;
    }
    static std::string ActiveSceneName() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->name() : "";
    }
    /// No switch is running and the loading window (if it exists) is hidden.
    static bool SwitchDone() {
        ChangeSceneManager* scenes = ChangeSceneManager::Current();
        UILoading* loading = Loading();
        return scenes && !scenes->IsSwitching() && (!loading || !loading->IsActive);
    }

    engine::ScriptedHost host;
    std::unique_ptr<engine::Engine> e;
    engine::LogCapture log;
    EntryGuard entries;
    std::filesystem::path oldRoot, root;
};

}  // namespace gameshell
