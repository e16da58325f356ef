// One frame of 1,000 running tweens (half on transforms, half on plain values). Target: < 40 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"

namespace {

void BM_Tweens1000(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    // Sized once and never resized, because the tweens below hold raw pointers into this buffer
    // and a reallocation would leave them dangling.
    std::vector<float> values(500, 0.0f);
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* go = engine::GameObject::Create("T");
        // Endless loops keep the load constant: a single pass of 2 seconds would be over after
        // about 120 ticks.
        engine::Tween::LocalMove(go->transform(), {100, 50, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo);
        float* v = &values[static_cast<size_t>(i)];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1);
    }
    engine.Tick(1.0f / 60);
    for (auto _ : state) {
        engine.Tick(1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    // Reports how many tweens are still active after the run, to confirm the intended load.
    state.counters["tweens"] = engine::Tween::ActiveCount();
}
BENCHMARK(BM_Tweens1000)->Unit(benchmark::kMicrosecond);

}  // namespace
