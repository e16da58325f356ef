// What the guides add to a level and to memory:
//   BM_FirstLevelFrame/0  one frame of the first level, a new player's, with the tutorial off
//                         (customers come from the timeline).
//   BM_FirstLevelFrame/1  the same level with its first guide waiting on the player: mask, hole, ring,
//                         finger and message up, the scripted customer seated. Target: within 5 % of /0.
//   BM_GuideWindowsMemory the three guide windows made from their templates. Target: under 2 MB
//                         resident ("rss_kb"). Run it alone (--benchmark_filter=Memory): after the level
//                         benchmarks the pictures are resident already.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/fsm/GameFsmManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/Sprite.h"
#include "level/LevelGuideEntry.h"
#include "level/LevelManager.h"
#include "tutorial/GuideManager.h"

namespace {

constexpr float kStep = 1.0f / 60;

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void BM_FirstLevelFrame(benchmark::State& state) {
    const bool guided = state.range(0) == 1;
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("km-guide-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
    engine::Log::SetEcho(false);
    engine::HostMessages::Clear();
    GameFsmManager::Instance()->Reset();
    engine::Sprites::ClearCache();
    engine::Random::InitState(20261229);
    std::unique_ptr<LevelGuideEntry> kept;
    if (!guided) kept = LevelGuideEntry::Set(nullptr);
    {
        engine::ScriptedHost host;
        engine::Engine::Options options;
        options.dataDir = data.string();
        auto e = std::make_unique<engine::Engine>(options);
        engine::Screen::SetResolution(1080, 1920);
        auto tickUntil = [&e](auto condition, int frames) {
            for (int i = 0; i < frames && !condition(); ++i) e->Tick(kStep);
            return condition();
        };
        engine::SceneManager::LoadScene("StartScene");
        e->Tick(kStep);
        host.SendMessage("AppOpenAdClose");
        e->Tick(kStep);
        const bool running =
            tickUntil([] { return LevelManager::Instance() && LevelManager::Instance()->IsGameRunning(); }, 1500);
        for (int i = 0; i < 120; ++i) e->Tick(kStep);  // the guide's first step shown, its fade over
        GuideManager* guides = GuideManager::Instance();
        const bool inGuide = guides && guides->IsInGuide();
        if (!running) {
            state.SkipWithError("the first level did not start");
        } else if (inGuide != guided) {
            state.SkipWithError(guided ? "the first guide is not running" : "a guide runs with the tutorial off");
        } else {
            for (auto _ : state) e->Tick(kStep);
            if (guided && !GuideManager::Instance()->IsInGuide()) state.SkipWithError("the guide ended meanwhile");
        }
        e->Shutdown();
        e.reset();
        GameFsmManager::Instance()->Reset();
    }
    if (!guided) LevelGuideEntry::Set(std::move(kept));
    fs::remove_all(data);
}
// 50 s of game time each: the guided level holds at its step, the plain one keeps its customers coming.
BENCHMARK(BM_FirstLevelFrame)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_GuideWindowsMemory(benchmark::State& state) {
    engine::Engine engine;
    engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
    engine::Log::SetEcho(false);
    long added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Tick(kStep);
        const long before = ResidentKb();
        state.ResumeTiming();
        std::vector<engine::GameObject*> views;
        for (const char* name :
             {"UI/Panel/UIGuideGamePanel", "UI/Panel/UIGuidePropPanel", "UI/Panel/UIGuideUpgradePanel"})
            views.push_back(engine::Instantiate(engine::Template::Load(name)));
        engine.Tick(kStep);
        state.PauseTiming();
        added = ResidentKb() - before;
        for (engine::GameObject* view : views) engine::DestroyImmediate(view);
        state.ResumeTiming();
    }
    state.counters["rss_kb"] = static_cast<double>(added);
}
BENCHMARK(BM_GuideWindowsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
