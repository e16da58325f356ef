// The tutorial's per-frame and per-step costs:
//   BM_GuidePollIdle   the handler's poll with no guide running. Target: < 50 ns, no allocation.
//   BM_GuideStepEnter  one step drawn again: the guide window shown for the step, the hole and ring
//                      placed and the finger shown (two canvas conversions). Target: < 100 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/AllocationCounter.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "tutorial/GuideManager.h"
#include "tutorial/outside/GameOutsideGuideHandler.h"
#include "tutorial/window/UIGuideGame.h"

namespace {

void BM_GuidePollIdle(benchmark::State& state) {
    engine::Engine engine;
    auto* handler = engine::GameObject::Create("GameOutsideGuideHandler")->AddComponent<GameOutsideGuideHandler>();
    const long before = benchalloc::Count();
    for (auto _ : state) {
        handler->PollStep();
        benchmark::DoNotOptimize(handler);
    }
    state.counters["allocs"] = static_cast<double>(benchalloc::Count() - before);
}
BENCHMARK(BM_GuidePollIdle);

void BM_GuideStepEnter(benchmark::State& state) {
    engine::Engine engine;
    engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
    engine::GameObject::Create("GuideManager")->AddComponent<GuideManager>();
    GuideManager* guides = GuideManager::Instance();
    guides->PreLoadGuideHandler(GuideEnum::GameOutside, nullptr);
    GuideStepDataBase step;
    step.GuideUIPanelName = "UIGuideGamePanel";
    step.StepFinishCondition = GuideFinishConditionEnum::Upgraded;
    GuideDataInfo guide;
    guide.GuideId = 1;
    guide.GuideStepDataList = {&step};
    guides->CurGuideHandler()->StartGuide(&guide);

    std::shared_ptr<engine::Template> tmpl = engine::Template::Load("UI/Panel/UIGuideGamePanel");
    engine::GameObject* view = engine::Instantiate(tmpl);
    UIGuideGame window;
    window.ObjPanel = view;
    window.TransPanel = view->transform();
    window.Awake({});
    const engine::Vector3 point{120, 340, 0};
    for (auto _ : state) {
        window.OnShow({});
        window.Unmask(point, 220, 220);
        window.ShowFinger(point);
        // A frame between steps, as in the game: the tweens the show stopped are let go.
        state.PauseTiming();
        engine.Tick(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GuideStepEnter)->Unit(benchmark::kMicrosecond);

}  // namespace
