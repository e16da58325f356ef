// The start of the game in one process, frames stepped as fast as they go:
//   BM_StartToLoginShown   engine up, start scene loaded, start-up sequence, the host's app-open close and
//                          the frame that shows the login window. Target: < 0.25 s.
//   BM_MainSceneSwitch     ChangeState(MainScene) until the loading window is gone and the main menu is
//                          open: the empty scene, the load, the unload and the frame-stepped preload
//                          (about 30 frames). Target: < 0.5 s.
// The meta game's classes are not linked here: its windows and map manager are stood in for. The
// resident memory after reaching the main menu is reported as the counter "rss_MB".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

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
#include "engine/host/ScriptedHost.h"
#include "engine/render/Sprite.h"

namespace {

class StandInWindow : public Window {};

class StandInWorldMap : public WorldMapEntry {
public:
    bool HasWorldMapManager() const override { return true; }
    void Init() override {}
    void PreLoadGuide(Callback callback) override { callback(); }
    std::optional<int> MapControllerWorldId() const override { return 1; }
};

/// The shipped assets with a plain template for each state window that has none yet.
class Assets {
public:
    Assets() {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("km-shell-bench-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::copy(KETTLEMOOR_ASSETS_DIR, root_, fs::copy_options::recursive);
        GameWindowTable windows = GameFsmMainScene::Windows();
        for (const GameWindowEntry& w : GameFsmGaming::Windows()) windows.push_back(w);
        for (const GameWindowEntry& w : windows) {
            if (!GameWindowClasses::Has(w.className)) GameWindowClasses::Add<StandInWindow>(w.className);
            const fs::path file = root_ / "UI" / "Panel" / (std::string(w.uiName) + ".json");
            if (!fs::exists(file))
                std::ofstream(file) << R"({"name": ")" << w.uiName
                                    << R"(", "active": false, "components": [{"type": "RectTransform"}]})";
        }
        engine::Resources::SetRoot(root_);
        engine::Log::SetEcho(false);
        previous_ = SceneEntries::SetWorldMap(std::make_unique<StandInWorldMap>());
    }
    ~Assets() {
        SceneEntries::SetWorldMap(std::move(previous_));
        std::filesystem::remove_all(root_);
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<WorldMapEntry> previous_;
};

Assets& SharedAssets() {
    static Assets assets;
    return assets;
}

constexpr float kStep = 1.0f / 60;

bool SwitchDone() {
    ChangeSceneManager* scenes = ChangeSceneManager::Current();
    UIManager* ui = UIManager::Current();
    auto* loading = ui ? dynamic_cast<UILoading*>(ui->FindWindow(UIRootType::Loading, "UILoadingPanel")) : nullptr;
    return scenes && !scenes->IsSwitching() && (!loading || !loading->IsActive);
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_StartToLoginShown(benchmark::State& state) {
    SharedAssets();
    for (auto _ : state) {
        engine::HostMessages::Clear();
        GameFsmManager::Instance()->Reset();
        engine::Sprites::ClearCache();
        engine::ScriptedHost host;
        engine::Engine e;
        engine::SceneManager::LoadScene("StartScene");
        e.Tick(kStep);  // the start-up sequence
        host.SendMessage("AppOpenAdClose");
        e.Tick(kStep);  // delivered: the login state shows its window
        UIManager* ui = UIManager::Current();
        if (!ui || !ui->FindWindow(UIRootType::Loading, "UILoginPanel")) state.SkipWithError("no login window");
        state.PauseTiming();  // the teardown is not part of the start
        e.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToLoginShown)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MainSceneSwitch(benchmark::State& state) {
    SharedAssets();
    engine::HostMessages::Clear();
    GameFsmManager::Instance()->Reset();
    engine::ScriptedHost host;
    engine::Engine e;
    engine::SceneManager::LoadScene("StartScene");
    e.Tick(kStep);
    int frames = 0;
    for (auto _ : state) {
        GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
        frames = 0;
        while (!SwitchDone() && frames < 600) {
            e.Tick(kStep);
            ++frames;
        }
        if (!UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIMainMenuPanel"))
            state.SkipWithError("the main menu did not open");
    }
    state.counters["frames"] = frames;
    state.counters["rss_MB"] = ResidentMegabytes();
    GameFsmManager::Instance()->Reset();
}
BENCHMARK(BM_MainSceneSwitch)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
