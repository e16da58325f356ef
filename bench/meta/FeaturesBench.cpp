// The map overlay's reward features with the shipped tables and templates:
//   BM_OnlineTick        the once-a-second tick of both online-time systems (the pot and the wheel's
//                        budget), each with two listeners. Target: < 1 µs and no heap allocation; the
//                        allocations per tick are the counter "allocs_per_tick".
//   BM_WheelSpin         one advertised spin from the click to the reward popup (about 4 s of frames at
//                        1/60 s). Target: < 2 ms of compute.
//   BM_BoxSlide          a claimed box's popup closed to the chain's new tail in place. Target: < 1 ms.
//   BM_ShopFirstShow     the shop made from its template and its four build frames. Target: < 3 ms.
//   BM_WheelSpinSdlFrame one frame of the rolling wheel drawn by the SDL backend into an offscreen
//                        540×960 target; the slowest frame is the counter "max_frame_ms" (wall) and
//                        "max_frame_cpu_ms" (this thread's processor time). Target: no frame over 4 ms.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/BuildConfig.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/host/SSPManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "app/view/UITurnTablePanel.h"
#include "bench/common/AllocationCount.h"
#include "bench/common/MainSceneWindows.h"
#include "bench/common/OffscreenScreen.h"
#include "bench/common/ThreadCpu.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/EndlessRewardLocalData.h"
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
#include "meta/box/EndlessRewardBoxItem.h"
#include "meta/box/EndlessRewardRoot.h"
#include "meta/box/UIEndlessRewardBox.h"
#include "meta/menu/UIGetReward.h"
#include "meta/online/OnlineManager.h"
#include "meta/online/OnlineRewardSystem.h"
#include "meta/online/OnlineTurnTableSystem.h"
#include "meta/shop/UIShop.h"
#include "meta/wheel/SpinWheel.h"
#include "meta/wheel/UITurnTable.h"

namespace {

using namespace std::chrono;

constexpr UIRootType kTop = UIRootType::TopWindow;

/// A fresh player in the main scene's window manager with the online manager, the reward windows and
/// a host whose advertisements always fill and are watched to the end.
class FeaturesWorld : public benchkit::MainSceneWindows {
public:
    FeaturesWorld() : MainSceneWindows("features-bench") {
        Kettlemoor::PlayerEnergyManager::Instance()->Init();
        manager->Register<UIGetReward>(kTop, "UIGetRewardPanel");
        manager->Register<UITurnTable>(kTop, "UITurnTablePanel");
        manager->Register<UIEndlessRewardBox>(kTop, "UIEndlessRewardBoxPanel");
        manager->Register<UIShop>(kTop, "UIShopPanel");
        online = engine::GameObject::Create("OnlineManager")->AddComponent<OnlineManager>();
        host.SetBoolResult("isRewardLoaded", true);
        host.OnCall("showRewardAd", [this](const engine::HostArgs&) {
            host.SendMessage("GetReward");
            host.SendMessage("RewardClose");
        });
        Start();
        if (!online->GetOnlineSystem(OnlineType::OnlineReward)) online->Init();
    }
    bool PopupShown() const {
        Window* w = manager->FindWindow(kTop, "UIGetRewardPanel");
        return w && w->IsActive;
    }
    void ClosePopup() { manager->CloseWindow(kTop, "UIGetRewardPanel", true, false); }

    OnlineManager* online = nullptr;
};

void BM_OnlineTick(benchmark::State& state) {
    FeaturesWorld world;
    IOnlineSystem* pot = world.online->GetOnlineSystem(OnlineType::OnlineReward);
    IOnlineSystem* wheel = world.online->GetOnlineSystem(OnlineType::OnlineTurnTable);
    if (!pot || !wheel) {
        state.SkipWithError("no online systems");
        return;
    }
    float seen = 0;
    for (IOnlineSystem* system : {pot, wheel})
        for (int i = 0; i < 2; ++i) system->RegisterCheckAction([&seen](float t) { seen += t; });
    float t = world.online->LastTickTime();
    for (int i = 0; i < 10; ++i) {
        t += OnlineManager::DELTA_TIME;
        pot->CheckOnlineSystem(t, OnlineManager::DELTA_TIME);
        wheel->CheckOnlineSystem(t, OnlineManager::DELTA_TIME);
    }
    const long before = benchalloc::Count();
    for (auto _ : state) {
        t += OnlineManager::DELTA_TIME;
        pot->CheckOnlineSystem(t, OnlineManager::DELTA_TIME);
        wheel->CheckOnlineSystem(t, OnlineManager::DELTA_TIME);
    }
    benchmark::DoNotOptimize(seen);
    state.counters["allocs_per_tick"] =
        static_cast<double>(benchalloc::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OnlineTick);

/// One advertised spin: the click, the roll and the popup; false when it did not get there.
bool Spin(FeaturesWorld& world, UITurnTable* window, double* slowestFrameMs = nullptr) {
    window->MainPanel()->BtnAd->onClick().Invoke();
    for (int i = 0; i < 60 * 8 && !world.PopupShown(); ++i) {
        const auto start = steady_clock::now();
        world.Tick();
        if (slowestFrameMs)
            *slowestFrameMs =
                std::max(*slowestFrameMs, duration<double, std::milli>(steady_clock::now() - start).count());
    }
    return world.PopupShown();
}

void BM_WheelSpin(benchmark::State& state) {
    FeaturesWorld world;
    auto* window = static_cast<UITurnTable*>(world.manager->OpenWindow(kTop, "UITurnTablePanel"));
    world.Tick(60);
    if (!Spin(world, window)) {
        state.SkipWithError("the spin did not reach its popup");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        world.ClosePopup();
        world.Tick(2);
        state.ResumeTiming();
        if (!Spin(world, window)) {
            state.SkipWithError("the spin did not reach its popup");
            break;
        }
    }
}
BENCHMARK(BM_WheelSpin)->Unit(benchmark::kMillisecond);

void BM_WheelSpinSdlFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    FeaturesWorld world;
    auto renderer = benchkit::OffscreenPhoneScreen(state);
    if (!renderer) return;
    engine::RenderHook hook(world.e, *renderer);
    auto* window = static_cast<UITurnTable*>(world.manager->OpenWindow(kTop, "UITurnTablePanel"));
    world.Tick(60);
    // The first spin and popup draw every picture once.
    Spin(world, window);
    world.ClosePopup();
    world.Tick(2);
    SpinWheel* disk = window->MainPanel()->SpinWheelAgent.Get();
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        if (disk->CurState() == SpinWheel::RollState::None) {
            state.PauseTiming();
            if (world.PopupShown()) world.ClosePopup();
            world.Tick(2);
            window->MainPanel()->BtnAd->onClick().Invoke();
            world.Tick();
            state.ResumeTiming();
        }
        const auto start = steady_clock::now();
        const double cpuStart = benchkit::ThreadCpuMs();
        world.Tick();
        slowest = std::max(slowest, duration<double, std::milli>(steady_clock::now() - start).count());
        slowestCpu = std::max(slowestCpu, benchkit::ThreadCpuMs() - cpuStart);
    }
    state.counters["max_frame_ms"] = slowest;
    // The same frame in this thread's processor time: on a shared machine the wall figure counts waits.
    state.counters["max_frame_cpu_ms"] = slowestCpu;
}
BENCHMARK(BM_WheelSpinSdlFrame)->Unit(benchmark::kMillisecond);

void BM_BoxSlide(benchmark::State& state) {
    FeaturesWorld world;
    EndlessRewardLocalData* record = DataManager::CurrentLocalData()->EndlessRewardLocalDataAgent();
    int slides = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.manager->CloseWindow(kTop, "UIEndlessRewardBoxPanel");
        record->SetGetRewardBoxCount(0);
        auto* window = static_cast<UIEndlessRewardBox*>(world.manager->OpenWindow(kTop, "UIEndlessRewardBoxPanel"));
        world.Tick(45);
        EndlessRewardBoxItem* head = window->Root()->Head();
        if (!head) {
            state.SkipWithError("no box");
            break;
        }
        (head->DataInfo()->IsFree() ? head->BtnFree : head->BtnAd)->onClick().Invoke();
        world.Tick(2);
        state.ResumeTiming();
        world.ClosePopup();
        auto tailIn = [&] {
            const auto boxes = window->Root()->Boxes();
            return boxes.size() == 4 && boxes.back()->DataIndex() == 4 &&
                   !engine::Tween::IsTweening(boxes.back()->transform());
        };
        for (int i = 0; i < 120 && !tailIn(); ++i) world.Tick();
        if (tailIn()) ++slides;
    }
    state.counters["slid"] =
        static_cast<double>(slides) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_BoxSlide)->Unit(benchmark::kMillisecond);

void BM_ShopFirstShow(benchmark::State& state) {
    FeaturesWorld world;
    world.manager->OpenWindow(kTop, "UIShopPanel");
    world.Tick(30);
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Gone for good, template pool emptied: the next open makes the shop from its template again.
        world.manager->CloseWindow(kTop, "UIShopPanel", false, true);
        world.Tick();
        state.ResumeTiming();
        auto* shop = static_cast<UIShop*>(world.manager->OpenWindow(kTop, "UIShopPanel"));
        world.Tick(4);
        rows = shop->Items().size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ShopFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
