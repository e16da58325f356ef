// The main menu with the shipped tables and templates (the map tab without its overlay's behaviour):
//   BM_MainSceneToMenu  the menu made from its template and shown: bar set up, map tab opened, level-pass
//                       save brought up to date, red dots. Target: < 60 ms.
//   BM_TabSwitchFrame   one frame while two tab windows slide and the highlight glides. Target: < 0.2 ms.
//   BM_TabSwitchSdlFrame the same frame drawn by the SDL backend into an offscreen 540×960 target; the
//                       slowest frame is the counter "max_frame_ms" ("max_frame_cpu_ms" in this thread's
//                       processor time, which a busy machine does not inflate). Target: no frame over 4 ms.
// BM_MainSceneToMenu reports the resident memory with the menu shown as the counter "rss_MB".
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/BuildConfig.h"
#include "app/host/SSPManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "bench/common/MainSceneWindows.h"
#include "bench/common/OffscreenScreen.h"
#include "bench/common/ThreadCpu.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderer.h"
#include "meta/daily/UIDaily.h"
#include "meta/menu/BottomBtnController.h"
#include "meta/menu/MainMenuTabWindow.h"
#include "meta/menu/UIGetReward.h"
#include "meta/menu/UIMainMenu.h"
#include "meta/menu/UIMainMenuConfig.h"
#include "meta/pass/UIPassCheck.h"
#include "meta/task/UITask.h"

namespace {

using namespace std::chrono;

class MapTab : public MainMenuTabWindow {};

/// A fresh player in the main scene's window manager with the menu's windows registered.
class MenuWorld : public benchkit::MainSceneWindows {
public:
    MenuWorld() : MainSceneWindows("menu-bench") {
        manager->Register<UIMainMenu>(UIRootType::TopWindow, "UIMainMenuPanel");
        manager->Register<UIGetReward>(UIRootType::TopWindow, "UIGetRewardPanel");
        manager->Register<MapTab>(UIRootType::Window, "UIWorldMapPanel");
        manager->Register<UIDaily>(UIRootType::Window, "UIDailyPanel");
        manager->Register<UITask>(UIRootType::Window, "UITaskPanel");
        manager->Register<UIPassCheck>(UIRootType::Window, "UIPassCheckPanel");
        manager->Register<UIMainMenuConfig>(UIRootType::Window, "UIMainMenuConfigPanel");
        Start();
    }
    UIMainMenu* OpenMenu() {
        return static_cast<UIMainMenu*>(manager->OpenWindow(UIRootType::TopWindow, "UIMainMenuPanel"));
    }
};

double ResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_MainSceneToMenu(benchmark::State& state) {
    MenuWorld world;
    world.OpenMenu();
    world.Tick();
    for (auto _ : state) {
        state.PauseTiming();
        // Gone for good, template pool emptied: the next open makes the menu from its template again.
        world.manager->CloseWindow(UIRootType::Window, "UIWorldMapPanel", false, true);
        world.manager->CloseWindow(UIRootType::TopWindow, "UIMainMenuPanel", false, true);
        world.Tick();
        state.ResumeTiming();
        world.OpenMenu();
    }
    state.counters["rss_MB"] = ResidentMB();
}
BENCHMARK(BM_MainSceneToMenu)->Unit(benchmark::kMillisecond);

void BM_TabSwitchFrame(benchmark::State& state) {
    MenuWorld world;
    UIMainMenu* menu = world.OpenMenu();
    BottomBtnController* bar = menu->MainPanel()->BottomController.Get();
    world.Tick(2);
    const MainMenuBtnEnum tabs[] = {MainMenuBtnEnum::PassCheck, MainMenuBtnEnum::Cooking};
    int next = 0, frame = 0;
    for (auto _ : state) {
        // A new switch every 18 frames (0.3 s), so every measured frame is mid-slide.
        if (frame++ % 18 == 0) {
            state.PauseTiming();
            bar->RefreshBottomBtnUI(tabs[next++ % 2]);
            state.ResumeTiming();
        }
        world.Tick();
    }
}
BENCHMARK(BM_TabSwitchFrame)->Unit(benchmark::kMillisecond);

void BM_TabSwitchSdlFrame(benchmark::State& state) {
    MenuWorld world;
    auto renderer = benchkit::OffscreenPhoneScreen(state);
    if (!renderer) return;
    engine::RenderHook hook(world.e, *renderer);
    UIMainMenu* menu = world.OpenMenu();
    BottomBtnController* bar = menu->MainPanel()->BottomController.Get();
    // range(0): 0 the settings tab and the map, 1 the level pass and the map.
    const MainMenuBtnEnum other = state.range(0) == 0 ? MainMenuBtnEnum::Config : MainMenuBtnEnum::PassCheck;
    const MainMenuBtnEnum tabs[] = {other, MainMenuBtnEnum::Cooking};
    // Each tab shown once first: its pictures and texts load at its first drawing.
    for (MainMenuBtnEnum tab : tabs) {
        bar->RefreshBottomBtnUI(tab);
        world.Tick(40);
    }
    int next = 0, frame = 0;
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        if (frame++ % 18 == 0) {
            state.PauseTiming();
            bar->RefreshBottomBtnUI(tabs[next++ % 2]);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = benchkit::ThreadCpuMs();
        world.Tick();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        slowestCpu = std::max(slowestCpu, benchkit::ThreadCpuMs() - cpuStart);
    }
    state.counters["max_frame_ms"] = slowest;
    state.counters["max_frame_cpu_ms"] = slowestCpu;
}
BENCHMARK(BM_TabSwitchSdlFrame)->ArgName("pass")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
