// The main menu's reward tabs with the shipped tables and templates:
//   BM_DailyTabShow          opening the daily tab: the cards bound with their reward icons and the
//                            staggered reveal started. Target: < 2 ms.
//   BM_TaskClaim             the end of a claimed card's slide to the rebuilt list (keys, rewards, popup,
//                            list). Target: < 1 ms.
//   BM_PassCheckScrollFrame  one frame of the ten-row track scrolling, rows recycled. Target: < 0.2 ms;
//                            the heap allocations per frame are the counter "allocs_per_frame".
//   BM_TabRevealSdlFrame     a tab's whole reveal (1 s of frames) drawn by the SDL backend into an offscreen
//                            540×960 target, the tab preloaded as the main scene does; the slowest frame of
//                            all reveals is the counter "max_frame_ms" (its place in the reveal "slowest_frame"), of
//                            the first one "first_max_ms". Target: no frame over 4 ms. Arguments: tab (0 daily, 1
//                            tasks, 2 pass) and warm (0: the drawing backend joins after the preload, so nothing is
//                            warmed).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/BuildConfig.h"
#include "app/host/SSPManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "bench/common/AllocationCounter.h"
#include "bench/common/MainSceneWindows.h"
#include "bench/common/OffscreenScreen.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "meta/daily/UIDaily.h"
#include "meta/menu/UIGetReward.h"
#include "meta/pass/PassCheckListController.h"
#include "meta/pass/UIPassCheck.h"
#include "meta/task/TaskItemListController.h"
#include "meta/task/UITask.h"
#include "meta/task/UITaskItem.h"

namespace {

using namespace std::chrono;

/// A fresh player in the main scene's window manager, with the shipped assets and a plain reward popup.
class World : public benchkit::MainSceneWindows {
public:
    World() : MainSceneWindows("lists-bench", {"UI/Panel/UIGetRewardPanel"}) {
        manager->Register<UIGetReward>(UIRootType::TopWindow, "UIGetRewardPanel");
        manager->Register<UIDaily>(UIRootType::Window, "UIDailyPanel");
        manager->Register<UITask>(UIRootType::Window, "UITaskPanel");
        manager->Register<UIPassCheck>(UIRootType::Window, "UIPassCheckPanel");
        Start();
    }
};

void BM_DailyTabShow(benchmark::State& state) {
    World world;
    world.manager->OpenWindow(UIRootType::Window, "UIDailyPanel");
    world.Tick(60);
    for (auto _ : state) {
        world.manager->CloseWindow(UIRootType::Window, "UIDailyPanel");
        world.manager->OpenWindow(UIRootType::Window, "UIDailyPanel");
    }
}
BENCHMARK(BM_DailyTabShow)->Unit(benchmark::kMillisecond);

void BM_TaskClaim(benchmark::State& state) {
    World world;
    KeyTaskLocalData* keys = DataManager::CurrentLocalData()->KeyTaskLocalDataAgent();
    auto* window = static_cast<UITask*>(world.manager->OpenWindow(UIRootType::Window, "UITaskPanel"));
    for (auto _ : state) {
        state.PauseTiming();
        keys->SetKeyCount(6);
        keys->SetTaskIdList({});
        world.manager->CloseWindow(UIRootType::TopWindow, "UIGetRewardPanel");
        world.manager->CloseWindow(UIRootType::Window, "UITaskPanel");
        world.manager->OpenWindow(UIRootType::Window, "UITaskPanel");
        world.Tick(60);
        UITaskItem* card = nullptr;
        for (auto* cell : window->MainPanel()->TaskItemListAgent->GetCellList())
            if (cell->DataIndex() == 0) card = static_cast<UITaskItem*>(cell);
        card->OnClickGetReward();
        state.ResumeTiming();
        engine::Tween::KillByTarget(card->TransItemRoot.Get(), true);  // the slide's end
    }
}
BENCHMARK(BM_TaskClaim)->Unit(benchmark::kMillisecond);

void BM_PassCheckScrollFrame(benchmark::State& state) {
    World world;
    auto* window = static_cast<UIPassCheck*>(world.manager->OpenWindow(UIRootType::Window, "UIPassCheckPanel"));
    world.Tick(90);
    engine::ScrollRect* scroll = window->MainPanel()->PassCheckListAgent->CachedScrollRect();
    float position = 1, delta = -0.02f;
    for (int i = 0; i < 120; ++i) {  // once down and up, so every row has been made
        position += delta;
        if (position <= 0 || position >= 1) delta = -delta;
        scroll->SetVerticalNormalizedPosition(position);
        world.Tick();
    }
    const long before = benchalloc::Count();
    for (auto _ : state) {
        position += delta;
        if (position <= 0 || position >= 1) delta = -delta;
        scroll->SetVerticalNormalizedPosition(position);
        world.Tick();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(benchalloc::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PassCheckScrollFrame)->Unit(benchmark::kMillisecond);

void BM_TabRevealSdlFrame(benchmark::State& state) {
    static const char* const kTabs[] = {"UIDailyPanel", "UITaskPanel", "UIPassCheckPanel"};
    const char* tab = kTabs[state.range(0)];
    const bool warm = state.range(1) != 0;
    World world;
    auto renderer = benchkit::OffscreenPhoneScreen(state);
    if (!renderer) return;
    DataManager::CurrentLocalData()->KeyTaskLocalDataAgent()->SetKeyCount(2);
    std::unique_ptr<engine::RenderHook> hook;
    if (warm) hook = std::make_unique<engine::RenderHook>(world.e, *renderer);
    // The main scene's preload: made, shown and hidden, its pictures decoded.
    world.manager->PreloadWindow(UIRootType::Window, tab);
    if (engine::RenderBackend* drawing = engine::RenderBackend::Current())
        drawing->WarmUp(world.manager->FindWindow(UIRootType::Window, tab)->ObjPanel.Get());
    if (!hook) hook = std::make_unique<engine::RenderHook>(world.e, *renderer);
    world.Tick(2);
    double slowest = 0, first = 0, slowestAt = 0;
    bool firstReveal = true;
    for (auto _ : state) {
        world.manager->OpenWindow(UIRootType::Window, tab);
        double revealSlowest = 0;
        for (int i = 0; i < 60; ++i) {  // the cards 0.1 s apart, each settled 0.6 s after its start
            const auto start = steady_clock::now();
            world.Tick();
            const double ms = duration<double, std::milli>(steady_clock::now() - start).count();
            if (ms > slowest) slowestAt = i;
            revealSlowest = std::max(revealSlowest, ms);
            slowest = std::max(slowest, ms);
        }
        if (firstReveal) first = revealSlowest;
        firstReveal = false;
        state.PauseTiming();
        world.manager->CloseWindow(UIRootType::Window, tab);
        world.Tick(2);
        state.ResumeTiming();
    }
    state.counters["max_frame_ms"] = slowest;
    state.counters["first_max_ms"] = first;
    state.counters["slowest_frame"] = slowestAt;  // its place in the reveal, from 0
}
BENCHMARK(BM_TabRevealSdlFrame)
    ->ArgNames({"tab", "warm"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
