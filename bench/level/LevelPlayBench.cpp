// A whole level played headless at the fixed 1/60 s step, frames stepped as fast as they go:
//   BM_LevelHeadless   100302 (90 s of play) from the level's InitGame to its result window, the
//                      scripted player serving as it goes. Target: at least 5000x real time (90 s of
//                      play in under 18 ms). Reported: game seconds per wall second ("game_s_per_s")
//                      and heap allocations per frame ("allocs_per_frame").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/economy/PlayerEnergyManager.h"
#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmMainScene.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIRoot.h"
#include "bench/common/AllocationCount.h"
#include "data/save/DataManager.h"
#include "data/save/LevelLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/Sprite.h"
#include "framework/ui/ConStrUI.h"
#include "framework/ui/Window.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/window/UILevelSelected.h"
#include "tests/play/ScriptedPlayer.h"

namespace {

class StandInWindow : public Window {};

class StandInWorldMap : public WorldMapEntry {
public:
    bool HasWorldMapManager() const override { return true; }
    void Init() override {}
    // Calls back at once, so whatever waits for the guide goes on within the same call, without a
    // frame passing.
    void PreLoadGuide(Callback callback) override { callback(); }
    std::optional<int> MapControllerWorldId() const override { return 1; }
};

/// The shipped assets with a plain template for each state window that has none yet.
class Assets {
public:
    Assets() {
        namespace fs = std::filesystem;
        // The process id keeps two benchmark runs at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("km-levelplay-bench-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::copy(KETTLEMOOR_ASSETS_DIR, root_, fs::copy_options::recursive);
        // A local list, the main scene's windows followed by the level's, because this run passes
        // through both states.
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
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<WorldMapEntry> previous_;
};

Assets& SharedAssets() {
    // Built on the first call, which comes before the timed loop, so the copying is not measured;
    // destroyed at process exit.
    static Assets assets;
    return assets;
}

// A lost level counts as finished too, so the wait for the result ends on either window.
bool ResultWindowOpen() {
    for (const char* name : {ConStrUI::GameWinPanel, ConStrUI::GameFailPanel})
        if (play::ScriptedPlayer::OpenWindow(UIRootType::Window, name)) return true;
    return false;
}

// Each pass builds a new engine with an empty save, goes through the level-select window to the
// level's Init state, and times just the stretch from there to the result window. Setup and
// teardown run with the timer paused, and the totals over the passes become counters at the end.
void BM_LevelHeadless(benchmark::State& state) {
    constexpr int kLevel = 100302;
    const std::filesystem::path data =
        SharedAssets().Root().parent_path() / ("km-levelplay-data-" + std::to_string(::getpid()));
    long frames = 0, allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The save folder is emptied and the process-wide state (messages, state manager, sprite
        // cache, random seed) is put back, so a pass does not start from what the last one left.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::HostMessages::Clear();
        GameFsmManager::Instance()->Reset();
        engine::Sprites::ClearCache();
        engine::Random::InitState(20261229);
        engine::ScriptedHost host;
        engine::Engine::Options options;
        options.dataDir = data.string();
        auto e = std::make_unique<engine::Engine>(options);
        engine::Screen::SetResolution(1080, 1920);
        engine::Engine* running = e.get();
        // The player advances the game through this callback, one 1/60 s step per call. It holds a
        // raw pointer, so the player must not step after the engine is reset below.
        play::ScriptedPlayer player([running] { running->Tick(1.0f / 60); });
        engine::SceneManager::LoadScene("StartScene");
        player.Frames(1);
        WorldDataManager::Instance()->Init();
        WorldStageDataInfo* stage = WorldDataManager::Instance()->GetWorldStageDataInfo(1);
        LocalData* local = DataManager::CurrentLocalData();
        StageLocalData* record = local->StageLocalDataManagerAgent()->GetData(1, true);
        WorldLevelDataInfo* node = nullptr;
        for (int level : stage->LevelList)
            for (const LevelData* row : stage->GetWorldLevelDataInfo(level)->LevelDataList) {
                // Levels with a lower id are recorded as passed: 100301 is, 100302 itself is not.
                // The row with the wanted id also yields the node that the level-select window is
                // given.
                if (row->Id < kLevel) record->GetLevelLocalData(row->Id).SetIsLevelPassed(true);
                if (row->Id == kLevel) node = stage->GetWorldLevelDataInfo(level);
            }
        local->StageLocalDataManagerAgent()->SetLatestLevelId(kLevel);
        UILevelSelected::SetSelectedNodeSource([node] { return node; });
        UIManager* ui = UIManager::Current();
        if (!ui->GetRoot(UIRootType::TopWindow)->IsRegistered(ConStrUI::LevelSelectedPanel))
            ui->Register<UILevelSelected>(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel);
        auto* select =
            dynamic_cast<UILevelSelected*>(ui->OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel));
        player.Frames(30);
        // The pointer is null if the window did not open or has another class; the start is then
        // not pressed.
        if (select) select->OnClickStartGame();
        // Up to the level's InitGame: the goal window waits in Init.
        if (!player.WaitFor(
                [] {
                    // The id alone is not enough: the level must also have reached Init, where the
                    // measured stretch begins.
                    return LevelManager::LevelId == kLevel && play::ScriptedPlayer::LevelState() == LevelFsmState::Init;
                },
                900)) {
            state.SkipWithError("the level did not start");
            break;
        }
        // The baselines are read after the setup, so its frames and allocations drop out of the
        // differences taken below.
        const int startFrames = player.FramesPlayed();
        const long startAllocations = benchalloc::Count();
        // A separate clock, because the counters need the wall time as a number inside this
        // function.
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();

        player.WaitFor([] { return play::ScriptedPlayer::LevelRunning(); }, 600);
        player.PlayToWin(200);
        // The bound is 60 * 20 = 1200, which is 20 s of play at 60 frames a second.
        player.WaitFor(ResultWindowOpen, 60 * 20);

        state.PauseTiming();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += player.FramesPlayed() - startFrames;
        allocations += benchalloc::Count() - startAllocations;
        if (!ResultWindowOpen()) state.SkipWithError("no result window");
        // The source captured a node of this pass, so it is cleared before the engine shuts down.
        UILevelSelected::SetSelectedNodeSource(nullptr);
        e->Shutdown();
        e.reset();
        GameFsmManager::Instance()->Reset();
        // The timer runs again between passes, and the next pass pauses it as its first step.
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
    // If the first pass never reached the level, both totals are zero; the test avoids dividing by
    // them.
    if (frames > 0 && seconds > 0) {
        state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
        // For example, five passes of 5400 frames in 0.09 s give 27000 / 60 = 450 game seconds,
        // and 450 / 0.09 = 5000 per wall second; the same run is about 3.3 µs per frame.
        state.counters["game_s_per_s"] = (static_cast<double>(frames) / 60.0) / seconds;
        state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(frames);
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    }
}
// The count is fixed at five, so the library does not repeat the costly setup until its own
// minimum time is met.
BENCHMARK(BM_LevelHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
