// Drawing cost of a busy screen: 100 sprites (half with pictures, half placeholders, some turned) and
// a window of 300 UI elements, through the software renderer into an offscreen 540×960 target.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/SdlRenderer.h"
#include "engine/twod/Camera.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

/// prefix + number, written so GCC 12 at -O3 sees no overlapping copy.
std::string Numbered(const char* prefix, int n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

/// Scratch assets with a few pictures; the real root comes back afterwards.
struct BenchAssets {
    fs::path root = fs::temp_directory_path() / Numbered("kettlemoor-renderbench-", int(getpid()));
    fs::path previous = Resources::Root();
    BenchAssets() {
        fs::create_directories(root / "Art");
        for (int i = 0; i < 5; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(40 * i), 120, 200, 255));
            IMG_SavePNG(s, (root / "Art" / (Numbered("food", i) + ".png")).string().c_str());
            SDL_FreeSurface(s);
        }
        Resources::SetRoot(root);
        Sprites::ClearCache();
    }
    ~BenchAssets() {
        Resources::SetRoot(previous);
        Sprites::ClearCache();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void BuildStage() {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({450, 750, -10});
    camObject->AddComponent<Camera>()->orthographicSize = 800;
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create(Numbered("sprite", i));
        go->transform()->SetPosition({float((i % 10) * 95 + 20), float((i / 10) * 150 + 50), 0});
        if (i % 7 == 0) go->transform()->SetEulerAngles({0, 0, float(i * 13 % 90)});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = i % 2 ? Sprites::Load(Numbered("Art/food", i % 5)) : Sprites::Load(Numbered("Art/missing", i % 9));
        sr->sortingOrder = (16 - i / 10) * 10;
        sr->flipX = i % 3 == 0;
    }
}

RectTransform* UiObject(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWithTransform(name, std::make_unique<RectTransform>(), parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

/// 300 UI elements on an overlay canvas: 30 rows, each a panel with four icons and five texts; the
/// lower half of the rows sits in a clipped list.
void BuildWindow() {
    GameObject* root = GameObject::CreateWithTransform("Window", std::make_unique<RectTransform>());
    root->AddComponent<Canvas>()->SetSortingLayerName("UI");
    RectTransform* list = UiObject("List", root->transform(), {0, 0}, {540, 480});
    list->gameObject()->AddComponent<RectMask2D>();
    for (int row = 0; row < 30; ++row) {
        Transform* parent = row < 15 ? root->transform() : list;
        RectTransform* panel = UiObject(Numbered("Row", row), parent, {10, float(row * 32)}, {520, 30});
        panel->gameObject()->AddComponent<Image>()->SetColor(Color(0.1f, 0.1f, 0.15f, 0.8f));
        for (int i = 0; i < 4; ++i) {
            auto* icon =
                UiObject("Icon", panel, {float(10 + i * 130), 2}, {26, 26})->gameObject()->AddComponent<Image>();
            icon->SetSprite(i % 2 ? Sprites::Load(Numbered("Art/food", i))
                                  : Sprites::Load(Numbered("UI/Icons/item", i)));
        }
        for (int i = 0; i < 5; ++i) {
            auto* text =
                UiObject("Label", panel, {float(40 + i * 100), 4}, {90, 24})->gameObject()->AddComponent<Text>();
            text->SetText(Numbered("x", row * 5 + i));
            text->SetFontSize(16);
        }
    }
}

// state.range(0): 1 moves one sprite a little every frame (the whole frame is drawn), 0 keeps the
// screen still (the frame is walked and recorded, and found equal to the one shown).
void BM_SdlFrame(benchmark::State& state) {
    Log::SetEcho(false);
    BenchAssets assets;
    Sprites::SetDefaultPixelsPerUnit(1);
    {
        Engine engine;
        Screen::SetResolution(540, 960);
        auto renderer = SdlRenderer::CreateOffscreen(540, 960);
        if (!renderer) {
            state.SkipWithError("no software renderer");
            return;
        }
        RenderHook hook(engine, *renderer);
        BuildStage();
        BuildWindow();
        engine.Tick(1.0f / 60);  // textures and label texts load in the first frame
        Transform* mover = GameObject::Find("sprite1")->transform();
        const bool moving = state.range(0) != 0;
        float x = mover->position().x;
        for (auto _ : state) {
            if (moving) mover->SetPosition({x += 0.5f, mover->position().y, 0});
            engine.Tick(1.0f / 60);
        }
        state.counters["textures"] = double(renderer->textureCount());
        state.counters["drawn"] = double(renderer->framesDrawn()) / double(renderer->framesRendered());
    }
    Sprites::SetDefaultPixelsPerUnit(100);
    Log::SetEcho(true);
}
BENCHMARK(BM_SdlFrame)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same stage with the headless backend: the frame loop alone, nothing walked for drawing.
void BM_HeadlessDrawFrame(benchmark::State& state) {
    Log::SetEcho(false);
    BenchAssets assets;
    {
        Engine engine;
        HeadlessRenderer headless;
        RenderHook hook(engine, headless);
        BuildStage();
        for (auto _ : state) engine.Tick(1.0f / 60);
    }
    Log::SetEcho(true);
}
BENCHMARK(BM_HeadlessDrawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
