// The world map in the main scene, with the shipped tables, templates and world 1's map:
//   BM_MainSceneWithMap      headless, ChangeState(MainScene) up to the first frame with world 1's map
//                            placed. Target: < 50 ms of compute; the paced time (the frames the switch
//                            takes at 60 a second) is the counter "paced_ms".
//   BM_MapScrollFrame        one frame of dragging the map: the layers moved, every point's band test,
//                            items borrowed and returned at the edges. Target: < 0.3 ms; the heap
//                            allocations per frame are the counter "allocs_per_frame".
//   BM_RegionUnlockFrames    the sequence after winning 101001 drawn through SDL (dummy video driver,
//                            540x960): the key's flight, nodes 2001-2010 one by one, the level select.
//                            Target: no frame over 4 ms; the slowest is the counter "max_frame_ms"
//                            (its index "slowest_frame"), the frames over 4 ms "frames_over_4ms" (of
//                            three runs); "max_frame_cpu_ms" is the slowest frame in this thread's
//                            processor time, which a busy machine does not inflate.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/fsm/GameFsmManager.h"
#include "app/scene/ChangeSceneManager.h"
#include "app/ui/UIManager.h"
#include "app/window/UILoading.h"
#include "bench/common/AllocationCount.h"
#include "bench/common/ThreadCpu.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Sprite.h"
#include "level/rules/LevelResult.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"

namespace {

constexpr float kStep = 1.0f / 60;

/// The game started in one process on the shipped assets (preferences in memory), up to the login.
class Game {
public:
    Game() {
        engine::Log::SetEcho(false);
        engine::HostMessages::Clear();
        GameFsmManager::Instance()->Reset();
        engine::Sprites::ClearCache();
        e = std::make_unique<engine::Engine>();
        engine::SceneManager::LoadScene("StartScene");
        e->Tick(kStep);
        host.SendMessage("AppOpenAdClose");
        e->Tick(kStep);
        // What the login's Play makes ready before it enters the main scene.
        WorldDataManager::Instance()->Init();
        DataManager::Current()->GlobalDataAgent()->WorldId = 1;
    }
    ~Game() {
        GameFsmManager::Instance()->Reset();
        e->Shutdown();
        engine::HostMessages::Clear();
    }

    /// Every first sub-level of stage 1 up to `lastLevelId` passed.
    static void Passed(int lastLevelId) {
        LocalData* local = DataManager::CurrentLocalData();
        StageLocalDataManager* stages = local->StageLocalDataManagerAgent();
        for (int id = 100101; id <= lastLevelId; id += 100) stages->GetData(1, true)->SetLevelPassed(id);
        stages->SetLatestLevelId(lastLevelId);
    }
    /// Passed up to `lastLevelId`, and that one just won.
    static void JustWon(int lastLevelId) {
        Passed(lastLevelId);
        auto result = std::make_shared<LevelResult>();
        result->LevelId = lastLevelId;
        result->StageId = lastLevelId / 100000;
        DataManager::Current()->GlobalDataAgent()->JustPlayLevelResult = result;
    }
    static bool MapPlaced() {
        WorldMapManager* manager = WorldMapManager::Instance();
        WorldMapController* map = manager ? manager->MapController() : nullptr;
        return map && map->WorldId() == 1 && map->ScrollController();
    }
    static bool SwitchDone() {
        ChangeSceneManager* scenes = ChangeSceneManager::Current();
        UIManager* ui = UIManager::Current();
        auto* loading = ui ? dynamic_cast<UILoading*>(ui->FindWindow(UIRootType::Loading, "UILoadingPanel")) : nullptr;
        return scenes && !scenes->IsSwitching() && (!loading || !loading->IsActive);
    }
    /// Ticks until the condition holds; the frames it took, or -1.
    int TickUntil(bool (*condition)(), int maxFrames) {
        for (int frames = 0; frames < maxFrames; ++frames) {
            if (condition()) return frames;
            e->Tick(kStep);
        }
        return condition() ? maxFrames : -1;
    }

    engine::ScriptedHost host;
    std::unique_ptr<engine::Engine> e;
};

void BM_MainSceneWithMap(benchmark::State& state) {
    int frames = 0;
    bool placed = true;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // A fresh run each time, so every entry builds the scene, its windows and the map anew.
            Game game;
            Game::Passed(100101);  // a returning player's map, on node 1002
            state.ResumeTiming();
            GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
            frames = game.TickUntil(Game::MapPlaced, 600);
            state.PauseTiming();
            placed = placed && frames >= 0;
        }
        state.ResumeTiming();
    }
    if (!placed) state.SkipWithError("world 1's map was not placed");
    state.counters["frames"] = frames;
    state.counters["paced_ms"] = frames * kStep * 1000;
}
BENCHMARK(BM_MainSceneWithMap)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MapScrollFrame(benchmark::State& state) {
    Game game;
    Game::Passed(100101);
    GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
    if (game.TickUntil(Game::SwitchDone, 600) < 0 || !Game::MapPlaced()) {
        state.SkipWithError("no map");
        return;
    }
    WorldScrollController* scroller = WorldMapManager::Instance()->MapController()->ScrollController();
    // Up the whole map and back, 40 units a frame: points keep crossing the edges.
    float delta = 40;
    long allocs = 0;
    long frames = 0;
    for (auto _ : state) {
        const float before = scroller->TransLevelLayer->localPosition().y;
        const long start = benchalloc::Count();
        scroller->Move(delta, true);
        allocs += benchalloc::Count() - start;
        ++frames;
        if (scroller->TransLevelLayer->localPosition().y == before) delta = -delta;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_MapScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_RegionUnlockFrames(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    double slowest = 0;
    int slowestFrame = -1;
    int frames = 0;
    int over = 0;
    double slowestCpu = 0;
    std::string failure;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::SdlWindow::Options options;
            options.width = 540;
            options.height = 960;
            options.hidden = true;
            options.vsync = false;
            std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(options);
            if (!window) {
                failure = "no SDL window";
            } else {
                Game game;
                engine::Screen::SetResolution(window->width(), window->height());
                engine::RenderHook hook(*game.e, window->renderer());
                Game::JustWon(101001);
                GameFsmManager::Instance()->ChangeState(GameFsmState::MainScene);
                game.TickUntil(Game::SwitchDone, 600);
                // The sequence: the key flies 1.3 s, ten nodes 0.09 s apart, the marker and the window.
                frames = 0;
                for (int i = 0; i < 240; ++i) {
                    const auto start = std::chrono::steady_clock::now();
                    const double cpuStart = benchkit::ThreadCpuMs();
                    game.e->Tick(kStep);
                    window->Present();
                    const auto spent = std::chrono::steady_clock::now() - start;
                    const double ms = std::chrono::duration<double, std::milli>(spent).count();
                    slowestCpu = std::max(slowestCpu, benchkit::ThreadCpuMs() - cpuStart);
                    if (ms > 4) ++over;
                    if (ms > slowest) {
                        slowest = ms;
                        slowestFrame = i;
                    }
                    ++frames;
                }
                WorldMapManager* manager = WorldMapManager::Instance();
                if (!manager || !manager->CurSelectedLevelDataInfo || manager->CurSelectedLevelDataInfo->Level != 2001)
                    failure = "the new region's first node was not selected";
            }
        }
        state.ResumeTiming();
    }
    if (!failure.empty()) state.SkipWithError(failure.c_str());
    state.counters["max_frame_ms"] = slowest;
    state.counters["max_frame_cpu_ms"] = slowestCpu;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["frames_over_4ms"] = over;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_RegionUnlockFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
