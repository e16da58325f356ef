// A window-sized UI screen of about 300 elements: 10 panels (image, vertical layout) of 9 rows
// (image, horizontal layout) holding a button and a text each, on a 540 x 960 overlay canvas.
//   BM_UiRaycast         one pointer raycast through the canvases. Target: < 20 us.
//   BM_UiPointerTap      a press and a release on a button, with delivery (two raycasts).
//   BM_UiHeadlessFrame   one frame with the whole screen's layout rebuilt. Target: < 100 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Builds the whole screen in its constructor, so each benchmark starts from a fresh, identical
// one. The engine is the first member: it exists before any object is created and is destroyed
// after the other members. The stored pointers are plain references into the scene.
struct Screen300 {
    Engine engine;
    EventSystem* eventSystem = nullptr;
    std::vector<RectTransform*> panels;
    int elements = 0;
    int clicks = 0;

    // Counts what it creates: 1 window + 10 panels + 90 rows + 90 buttons + 90 labels = 281
    // elements. The canvas and the event system are made without it and are not counted. The cast
    // holds because the object is created with a RectTransform.
    RectTransform* Rect(const char* name, Transform* parent) {
        ++elements;
        GameObject* go = GameObject::CreateWithTransform(name, std::make_unique<RectTransform>(), parent);
        return static_cast<RectTransform*>(go->transform());
    }

    Screen300() {
        Log::SetEcho(false);
        Screen::SetResolution(540, 960);
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvasGo = GameObject::CreateWithTransform("Canvas", std::make_unique<RectTransform>());
        canvasGo->AddComponent<Canvas>();
        RectTransform* root = Rect("Window", canvasGo->transform());
        // Anchors at opposite corners with a zero size delta stretch the window over the whole
        // canvas.
        root->SetAnchorMin({0, 0});
        root->SetAnchorMax({1, 1});
        root->SetSizeDelta({0, 0});
        root->gameObject()->AddComponent<Image>();
        for (int p = 0; p < 10; ++p) {
            RectTransform* panel = Rect("Panel", root);
            panel->SetSizeDelta({500, 90});
            // Panels are 90 high and 95 apart, which leaves gaps of 5. Panel 4 gets 430 - 380 =
            // 50, or y = 480 + 50 = 530 on the 960-high screen, the height the pointer benchmarks
            // aim at. Moving the panels means moving those points too.
            panel->SetAnchoredPosition({0, 430.0f - 95.0f * static_cast<float>(p)});
            panel->gameObject()->AddComponent<Image>();
            auto* v = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
            v->SetSpacing(1);
            panels.push_back(panel);
            for (int r = 0; r < 9; ++r) {
                RectTransform* row = Rect("Row", panel);
                row->gameObject()->AddComponent<Image>();
                row->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
                RectTransform* button = Rect("Button", row);
                button->gameObject()->AddComponent<Image>();
                // The listener captures this, so a Screen300 must stay where it was built and not
                // be copied or moved.
                button->gameObject()->AddComponent<Button>()->onClick().AddListener([this] { ++clicks; });
                RectTransform* label = Rect("Label", row);
                auto* t = label->gameObject()->AddComponent<Text>();
                t->SetFontSize(12);
                t->SetText("Row label");
            }
        }
        // First-frame work and the initial layout happen here, before any benchmark starts its
        // timed loop.
        engine.Tick(1.0f / 60);
        engine.Tick(1.0f / 60);
    }
};

void BM_UiRaycast(benchmark::State& state) {
    Screen300 s;
    PointerEventData data;
    data.position = {100, 530};
    // Reused by all iterations; its size after the loop becomes the "hits" counter.
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        s.eventSystem->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["elements"] = s.elements;
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

void BM_UiPointerTap(benchmark::State& state) {
    Screen300 s;
    const Vector2 p{100, 530};  // a button in the middle row of the middle panel
    for (auto _ : state) {
        // Press and release are processed separately, so the button sees the press before the
        // release arrives.
        EventSystem::InjectPointerDown(0, p);
        s.eventSystem->Process();
        EventSystem::InjectPointerUp(0, p);
        s.eventSystem->Process();
    }
    // Compare this with the iteration count: a tap that misses the button leaves it lower.
    state.counters["clicks"] = s.clicks;
}
BENCHMARK(BM_UiPointerTap)->Unit(benchmark::kMicrosecond);

void BM_UiHeadlessFrame(benchmark::State& state) {
    Screen300 s;
    for (auto _ : state) {
        // Marking every panel makes the following tick redo the layouts; an unchanged screen would
        // not exercise them.
        for (RectTransform* p : s.panels) LayoutRebuilder::MarkLayoutForRebuild(p);
        s.engine.Tick(1.0f / 60);
    }
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
