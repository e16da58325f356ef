// Per-frame dispatch cost of the behaviours' Update step.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/common/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

class Counter : public engine::MonoBehaviour {
public:
    // Shared by all instances and not atomic, so it relies on Update calls not running
    // concurrently.
    static inline long calls = 0;

protected:
    void Update() override { ++calls; }
};

void BM_UpdateDispatch(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("B")->AddComponent<Counter>();
    engine.Tick(1.0f / 60);  // Start steps run in the first frame
    engine.Tick(1.0f / 60);
    // Drops the calls of the two warm-up ticks, and those of earlier runs, since a static outlives
    // each call of this function.
    Counter::calls = 0;
    const long before = benchalloc::Count();
    for (auto _ : state) engine.Tick(1.0f / 60);
    state.SetItemsProcessed(Counter::calls);
    state.counters["allocs_per_frame"] =
        static_cast<double>(benchalloc::Count() - before) / static_cast<double>(state.iterations());
    // Rate plus invert gives elapsed time divided by calls, in seconds: 10,000 updates in a 50 µs
    // frame come out as 5e-9, shown as 5n.
    state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(Counter::calls),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

}  // namespace
