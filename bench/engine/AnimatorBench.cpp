// One frame of 200 animators playing looping clips with a track, int-driven transitions and an
// event per lap (like the customers on a stage). Target: < 40 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"

namespace {

// Both transitions leave from Any and test only "state": 0 leads to Stand, 1 to Walk. No condition
// reads "patience". Only Stand carries an event, so animators in Walk do not raise OnBreath.
const char* const kController = R"({
  "parameters": [{"name": "state", "type": "int"}, {"name": "patience", "type": "float"}],
  "clips": {
    "Stand": {"length": 1, "loop": true,
              "tracks": [{"property": "localScale", "keys": [[0, [1, 1, 1]], [0.5, [1.05, 0.95, 1]], [1, [1, 1, 1]]]}],
              "events": [{"time": 0.5, "function": "OnBreath"}]},
    "Walk": {"length": 0.8, "loop": true,
             "tracks": [{"property": "localPosition", "keys": [[0, [0, 0, 0]], [0.4, [0, 0.1, 0]], [0.8, [0, 0, 0]]]}]}
  },
  "states": [{"name": "Stand", "clip": "Stand"}, {"name": "Walk", "clip": "Walk"}],
  "transitions": [
    {"from": "Any", "to": "Stand", "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 0}]},
    {"from": "Any", "to": "Walk", "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 1}]}
  ]
})";

class Breath : public engine::MonoBehaviour {
public:
    // Static, so it sums over all the animators and is not reset between calls of the benchmark
    // function.
    static inline long count = 0;

protected:
    void Awake() override {
        engine::AnimationEvents::Register(this, "OnBreath", [] { ++count; });
    }
};

void BM_Animators200(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    std::string error;
    std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::FromJson(kController, "bench", &error);
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Customer");
        go->AddComponent<Breath>();
        auto* a = go->AddComponent<engine::Animator>();
        a->SetController(controller);
        // Even indices stand and odd ones walk, 100 of each. A Stand lap of 1 s takes 60 frames of
        // 1/60 s, so about 100 events fall in 60 frames.
        a->SetInteger("state", i % 2);
        a->SetFloat("patience", 0.5f);
    }
    // One frame outside the timed loop, so work done only on the first frame is not measured; an
    // event it raised would still be counted.
    engine.Tick(1.0f / 60);
    for (auto _ : state) engine.Tick(1.0f / 60);
    state.counters["events"] = static_cast<double>(Breath::count);
}
BENCHMARK(BM_Animators200)->Unit(benchmark::kMicrosecond);

}  // namespace
