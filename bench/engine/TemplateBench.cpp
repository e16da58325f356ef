// Cost of instantiating a compiled template: 50 objects, each with a transform and two small
// registered behaviours (one reference field each), as the object pools make them.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace {

class BenchMover : public engine::MonoBehaviour {
    KM_COMPONENT(BenchMover)
    float speed = 0;
    int lane = 0;
    engine::Ref<engine::GameObject> target;
};

class BenchLabel : public engine::MonoBehaviour {
    KM_COMPONENT(BenchLabel)
    std::string label;
    engine::Vector3 offset;
    engine::Ref<engine::Transform> anchor;
};

}  // namespace

// The registered field names are the same as the keys that Node writes into the JSON, so rename a
// field in both places.
KM_REGISTER_COMPONENT(BenchMover, engine::MonoBehaviour, speed, lane, target)
KM_REGISTER_COMPONENT(BenchLabel, engine::MonoBehaviour, label, offset, anchor)

namespace {

// Describes one object without children; FiftyObjects attaches those. The target is passed as an
// object's name, not as a pointer, because no object exists yet at this stage.
nlohmann::json Node(const std::string& name, const std::string& target) {
    return {
        {"name", name},
        {"components",
         {{{"type", "Transform"}, {"localPosition", {{"x", 1}, {"y", 2}, {"z", 0}}}},
          {{"type", "BenchMover"}, {"speed", 2.5}, {"lane", 3}, {"target", target}},
          {{"type", "BenchLabel"}, {"label", "item"}, {"offset", {{"x", 0}, {"y", 1}, {"z", 0}}}, {"anchor", ""}}}}};
}

/// Root, 7 children with 6 children each: 50 objects.
std::shared_ptr<engine::Template> FiftyObjects() {
    // The tree holds 1 root + 7 groups + 7 * 6 items = 50 objects. That total is repeated as a
    // literal in the check and the item counts below, so a changed loop bound has to be carried
    // over to them.
    nlohmann::json root = Node("Root", "");
    root["children"] = nlohmann::json::array();
    for (int i = 0; i < 7; ++i) {
        const std::string name = "Group" + std::to_string(i);
        nlohmann::json group = Node(name, "");
        group["children"] = nlohmann::json::array();
        // Items name their own group as target: Item3 under Group2 refers to "Group2". Item names
        // repeat from group to group, while group names are unique in the tree.
        for (int k = 0; k < 6; ++k) group["children"].push_back(Node("Item" + std::to_string(k), name));
        root["children"].push_back(std::move(group));
    }
    return engine::Template::FromJson(root, "Bench/FiftyObjects");
}

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    auto tmpl = FiftyObjects();
    // Stops before the timed loop if there is no template or its size differs from the 50 used for
    // the item rate.
    if (!tmpl || tmpl->objectCount() != 50) {
        state.SkipWithError("template did not compile");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(*tmpl);
        benchmark::DoNotOptimize(go);
        // Destruction and the cleanup tick are kept off the clock, so the time covers making the
        // objects only. The live tree count also returns to zero before the next iteration.
        state.PauseTiming();
        engine::DestroyImmediate(go);
        engine.Tick(1.0f / 60);  // drops the queued Start steps of the destroyed behaviours
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

/// Instantiating and destroying at once, as a pool that never reuses would.
void BM_InstantiateTemplateAndDestroy(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    auto tmpl = FiftyObjects();
    int frame = 0;
    for (auto _ : state) {
        engine::DestroyImmediate(engine::Instantiate(*tmpl));
        // This tick is inside the timed loop, so its cost is spread over 64 cycles. It keeps the
        // Start steps queued by destroyed objects from piling up for the whole run.
        if (++frame % 64 == 0) engine.Tick(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateTemplateAndDestroy)->Unit(benchmark::kMicrosecond);

/// Copying a live 50-object tree (the other form of Instantiate).
void BM_InstantiateLiveCopy(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    auto tmpl = FiftyObjects();
    // The source tree stays alive throughout; the loop destroys only the copies. The template is
    // used just this once, to build it.
    engine::GameObject* original = engine::Instantiate(*tmpl);
    int frame = 0;
    for (auto _ : state) {
        engine::DestroyImmediate(engine::Instantiate(original));
        if (++frame % 64 == 0) engine.Tick(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateLiveCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
