// The level core, headless, frames stepped as fast as they go:
//   BM_LevelRunningFrame    one level-manager frame in Running with an empty customer manager (the tap
//                           queue, the rule controller, the state's update: windows, stations, combo
//                           clock, end tests). Target: < 2 µs. Counter "allocs_per_frame".
//   BM_WholeTimeLimitLevel  a 90 s time-limit level (shipped level 200202) at 1/60 s: 5 400 engine
//                           frames from InitGame to the win window, the stand-in windows' calls made
//                           by the benchmark. Target: < 100 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "app/ui/UIManager.h"
#include "bench/common/AllocationCounter.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "engine/host/ScriptedHost.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"

/// A stage without a layout: nothing requested, so every station has arrived.
class BenchStage : public StageManager {
    KM_COMPONENT(BenchStage)
};
KM_REGISTER_COMPONENT(BenchStage, StageManager)

namespace {

class StandInWindow : public Window {};

/// The shipped assets with a plain template for each level window that has none yet.
class Assets {
public:
    Assets() {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("km-level-bench-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::copy(KETTLEMOOR_ASSETS_DIR, root_, fs::copy_options::recursive);
        for (const GameWindowEntry& w : GameFsmGaming::Windows()) {
            if (!GameWindowClasses::Has(w.className)) GameWindowClasses::Add<StandInWindow>(w.className);
            const fs::path file = root_ / "UI" / "Panel" / (std::string(w.uiName) + ".json");
            if (!fs::exists(file))
                std::ofstream(file) << R"({"name": ")" << w.uiName
                                    << R"(", "active": false, "components": [{"type": "RectTransform"}]})";
        }
        engine::Resources::SetRoot(root_);
        engine::Log::SetEcho(false);
    }
    ~Assets() { std::filesystem::remove_all(root_); }

private:
    std::filesystem::path root_;
};

/// The game up to a level of stage `stageId` waiting in Init for its goal window.
class LevelInGame {
public:
    LevelInGame(int stageId, int levelId) {
        static Assets assets;
        GameFsmManager::Instance()->Reset();
        engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{});
        engine::SceneManager::LoadScene("StartScene");
        Tick(1);
        WorldDataManager::Instance()->Init();
        GlobalData* run = DataManager::Current()->GlobalDataAgent();
        run->WorldId = 1;
        run->StageId = stageId;
        run->LevelId = levelId;
        GameFsmManager::Instance()->ChangeState(GameFsmState::Gameing);
        while (!LevelManager::Instance()) Tick(1);
        Tick(1);
        LevelManager::Instance()->StageManagerAgent =
            engine::GameObject::Create("StageRoot")->AddComponent<BenchStage>();
        for (int i = 0; i < 600 && LevelManager::Instance()->CurLevelState() == -1; ++i) Tick(1);
    }
    ~LevelInGame() {
        engine_.reset();
        LevelManager::mGameController.reset();
        GameFsmManager::Instance()->Reset();
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Tick(1.0f / 60);
    }
    static LevelManager* Level() { return LevelManager::Instance(); }
    static LevelFsmState State() { return Level()->LevelStateManager->CurState; }

private:
    engine::ScriptedHost host_;
    std::unique_ptr<engine::Engine> engine_;
};

bool WinWindowOpen() {
    Window* window = UIManager::Current()->FindWindow(UIRootType::Window, "UIGameWinPanel");
    return window && window->IsActive;
}

void BM_LevelRunningFrame(benchmark::State& state) {
    LevelInGame game(1, 100101);  // a count-limit level: no customer ever leaves, so it runs for good
    LevelManager* level = LevelInGame::Level();
    level->ChangeLevelState(LevelFsmState::ContentUpgrade);
    if (LevelInGame::State() != LevelFsmState::Running) state.SkipWithError("the level is not running");
    long frames = 0;
    const long before = benchalloc::Count();
    for (auto _ : state) {
        level->FrameLoop(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(benchalloc::Count() - before) / frames;
}
BENCHMARK(BM_LevelRunningFrame);

void BM_WholeTimeLimitLevel(benchmark::State& state) {
    LevelInGame game(2, 200202);
    LevelManager* level = LevelInGame::Level();
    long engineFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UIManager::Current()->CloseWindow(UIRootType::Window, "UIGameWinPanel");
        level->RestartGame();  // the fail window's replay: InitGame again, in place
        state.ResumeTiming();
        level->ChangeLevelState(LevelFsmState::ContentUpgrade);            // the goal window closes
        LevelManager::mGameController->GetLevelResult()->CoinCount = 165;  // the customers' pay
        while (LevelInGame::State() != LevelFsmState::GoalEnd && engineFrames < 100000000) {
            game.Tick(1);
            ++engineFrames;
        }
        level->ChangeLevelState(LevelFsmState::Celebrate);  // the goal summary closes
        while (!WinWindowOpen()) {
            game.Tick(1);
            ++engineFrames;
        }
    }
    state.counters["engine_frames"] = static_cast<double>(engineFrames) / state.iterations();
}
BENCHMARK(BM_WholeTimeLimitLevel)->Unit(benchmark::kMillisecond);

}  // namespace
