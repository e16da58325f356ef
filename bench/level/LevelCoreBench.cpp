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
#include "bench/level/LevelBenchSupport.h"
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

namespace {

/// The game up to a level of stage `stageId` waiting in Init for its goal window.
class LevelInGame {
public:
    LevelInGame(int stageId, int levelId) : game_(Assets(), stageId, levelId, true) {}
    void Tick(int frames) { game_.Tick(frames); }
    static LevelManager* Level() { return LevelManager::Instance(); }
    static LevelFsmState State() { return Level()->LevelStateManager->CurState; }

private:
    static const levelbench::BenchAssets& Assets() {
        static const levelbench::BenchAssets assets("level");
        return assets;
    }
    levelbench::BenchGame game_;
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
