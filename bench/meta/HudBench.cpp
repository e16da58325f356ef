// The map overlay's counters, from the shipped overlay template:
//   BM_CounterText  the three counters written once each, as a show or a currency change writes them:
//                   coins and diamonds in their short form, energy as plain text. Target: < 2 us.
#include <benchmark/benchmark.h>

#include <string>

#include "app/view/UIWorldMapPanel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "meta/hud/UIAddResItem.h"
#include "meta/hud/UIShowResItem.h"

namespace {

void BM_CounterText(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    engine::GameObject* view = engine::Instantiate(engine::Template::Load("UI/Panel/UIWorldMapPanel"));
    if (!view) {
        state.SkipWithError("no overlay template");
        return;
    }
    view->SetActive(true);
    e.Tick(1.0f / 60);
    UIWorldMapPanel* panel = view->GetComponent<UIWorldMapPanel>();
    UIShowResItem* coin = panel->CoinItem.Get();
    UIAddResItem* diamond = panel->DiamondItem.Get();
    UIAddResItem* energy = panel->EnergyItem.Get();
    int i = 0;
    for (auto _ : state) {
        // Values that change every pass and cover the three forms: thousands, tenths, plain.
        coin->RefreshResMsg(12345 + (i & 1023) * 7);
        diamond->RefreshResMsg(1001 + (i & 4095) * 2);
        energy->RefreshResMsg(std::to_string(i & 31));
        ++i;
    }
    benchmark::DoNotOptimize(coin->TxtResMsg->text());
}
BENCHMARK(BM_CounterText)->Unit(benchmark::kNanosecond);

}  // namespace
