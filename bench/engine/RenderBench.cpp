// Drawing cost of a busy screen: 100 sprites (half with pictures, half placeholders, some turned) and
// the UI that exists, through the software renderer into an offscreen 540×960 target.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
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

namespace {

namespace fs = std::filesystem;
using namespace engine;

/// Scratch assets with a few pictures; the real root comes back afterwards.
struct BenchAssets {
    fs::path root = fs::temp_directory_path() / ("kettlemoor-renderbench-" + std::to_string(getpid()));
    fs::path previous = Resources::Root();
    BenchAssets() {
        fs::create_directories(root / "Art");
        for (int i = 0; i < 5; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(40 * i), 120, 200, 255));
            IMG_SavePNG(s, (root / "Art" / ("food" + std::to_string(i) + ".png")).string().c_str());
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
        GameObject* go = GameObject::Create("sprite" + std::to_string(i));
        go->transform()->SetPosition({float((i % 10) * 95 + 20), float((i / 10) * 150 + 50), 0});
        if (i % 7 == 0) go->transform()->SetEulerAngles({0, 0, float(i * 13 % 90)});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = i % 2 ? Sprites::Load("Art/food" + std::to_string(i % 5)) : Sprites::Load("Art/missing" + std::to_string(i % 9));
        sr->sortingOrder = (16 - i / 10) * 10;
        sr->flipX = i % 3 == 0;
    }
}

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
        engine.Tick(1.0f / 60);  // textures and label texts load in the first frame
        for (auto _ : state) engine.Tick(1.0f / 60);
        state.counters["textures"] = double(renderer->textureCount());
    }
    Sprites::SetDefaultPixelsPerUnit(100);
    Log::SetEcho(true);
}
BENCHMARK(BM_SdlFrame)->Unit(benchmark::kMillisecond);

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
