// The developer tools' costs: the debug panel's unlock walk over the shipped world, and the stage
// editor's grid, frame, and capture with its atomic save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/game/GameManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "bench/common/OffscreenScreen.h"
#include "bench/common/ScratchAssets.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderer.h"
#include "engine/twod/Camera.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "tools/debug/UIDebug.h"
#include "tools/editor/LevelEditorManager.h"
#include "tools/editor/StageEditorManager.h"

namespace {

namespace fs = std::filesystem;

/// The shipped assets in a scratch mirror, so a save writes no shipped file.
struct ScratchAssets : benchkit::ScratchAssets {
    ScratchAssets() : benchkit::ScratchAssets("toolsbench") {}
};

void BM_DebugUnlockWorld(benchmark::State& state) {
    // The echo switch belongs to Log itself and not to one engine, so it is set before anything
    // here can log and turned back on at the end for the benchmarks that run later in the same
    // process.
    engine::Log::SetEcho(false);
    engine::Engine e;
    Kettlemoor::CommonFormManager::Init();
    WorldDataManager::Instance()->Init();
    DataManager* data = DataManager::Instance();
    for (auto _ : state) {
        // Setting the data up again happens with the clock stopped, so the reported time is the
        // unlock walk alone and not the preparation of the save it works on.
        state.PauseTiming();
        data->Init();
        data->InitLocalData();
        state.ResumeTiming();
        // The agent is asked for in every pass, after InitLocalData has run, so no pointer from
        // before the set-up is carried into the walk.
        UIDebug::UnlockLevels(*data->LocalDataAgent(), 201001, UIDebug::UnlockLevelType::Default);
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_DebugUnlockWorld)->Unit(benchmark::kMicrosecond);

/// The same walk with world 1's map built again over it, as the panel's redraw after an unlock does.
void BM_DebugUnlockWorldRedraw(benchmark::State& state) {
    engine::Log::SetEcho(false);
    {
        // The engine lives in an inner block so that it is destroyed before the echo is turned on
        // again; whatever its teardown logs stays quiet too.
        engine::Engine e;
        engine::Screen::SetResolution(1080, 1920);
        Kettlemoor::CommonFormManager::Init();
        DataManager* data = DataManager::Instance();
        data->Init();
        data->InitLocalData();
        engine::Instantiate(engine::Template::Load("UI/UIManager"));
        ResourcesManager::Instance();
        // No scene is loaded in this benchmark, so the tagged main camera is put together by hand
        // before the first frame and before the map is made.
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        GameManager::Instance();
        e.Tick(1.0f / 60);
        WorldDataManager::Instance()->Init();
        // The world is chosen before the map object exists, so the map's Init further down already
        // finds world 1 set.
        data->GlobalDataAgent()->WorldId = 1;
        auto* map = engine::GameObject::Create("WorldMapManager")->AddComponent<WorldMapManager>();
        map->Init();
        e.Tick(1.0f / 60);
        WorldMapController* controller = map->MapController();
        // Tested once ahead of the loop, because every pass calls through this pointer.
        if (!controller) {
            state.SkipWithError("no map");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            data->Init();
            data->InitLocalData();
            state.ResumeTiming();
            UIDebug::UnlockLevels(*data->LocalDataAgent(), 201001, UIDebug::UnlockLevelType::Default);
            // The rebuild runs inside the timed part, after the walk, so it works on the save as
            // the unlock left it.
            controller->Init();
        }
    }
    engine::Log::SetEcho(true);
}
// Reported in milliseconds, while the plain walk is in microseconds. To get the map's share,
// convert first: 2 ms here against 500 us there would leave 1.5 ms for the rebuild.
BENCHMARK(BM_DebugUnlockWorldRedraw)->Unit(benchmark::kMillisecond);

/// The editor scene, loaded and started.
LevelEditorManager* StartEditor(engine::Engine& e) {
    Kettlemoor::CommonFormManager::Init();
    // A scene that does not load gives null, and each caller tests the result before it uses the
    // editor.
    if (!engine::SceneManager::LoadScene("StageEditor")) return nullptr;
    e.Tick(1.0f / 60);
    e.Tick(1.0f / 60);
    return LevelEditorManager::Instance();
}

void BM_EditorTileGrid(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // Declared outside the engine's block, so the scratch mirror is in place before the scene
    // loads and outlives the engine that uses it.
    ScratchAssets assets;
    {
        engine::Engine e;
        LevelEditorManager* editor = StartEditor(e);
        // One null test below covers both cases, no editor at all and an editor whose StageEditor
        // reference is empty.
        StageEditorManager* stage = editor ? editor->StageEditor.Get() : nullptr;
        if (!stage) {
            state.SkipWithError("no editor");
            return;
        }
        for (auto _ : state) {
            // 24 × 40 tiles of 32, each with its label and the routine that places it.
            stage->StageInfo = std::make_unique<StageInfoData>(32, 32, 24, 40);
            // Has to follow the assignment above, since the new grid is built from the StageInfo
            // set there.
            stage->ReloadContents();
            benchmark::DoNotOptimize(stage->TileCount());
        }
        // Read once after the loop, so it gives the size of the last grid built: 24 × 40 comes to
        // 960 tiles.
        state.counters["tiles"] = stage->TileCount();
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_EditorTileGrid)->Unit(benchmark::kMillisecond);

void BM_EditorFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    ScratchAssets assets;
    {
        engine::Engine e;
        auto renderer = benchkit::OffscreenPhoneScreen(state);
        if (!renderer) return;
        // Declared after the engine and the renderer it refers to, so it is destroyed before
        // either of them.
        engine::RenderHook hook(e, *renderer);
        LevelEditorManager* editor = StartEditor(e);
        if (!editor) {
            state.SkipWithError("no editor");
            return;
        }
        // 40 frames of 1/60 s make about 0.67 s, where 30 would only just reach the half second.
        // The loop then measures a settled editor and not the placing of labels.
        for (int i = 0; i < 40; ++i) e.Tick(1.0f / 60);  // the labels are placed after half a second
        for (auto _ : state) e.Tick(1.0f / 60);
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

void BM_EditorCaptureAndSave(benchmark::State& state) {
    engine::Log::SetEcho(false);
    ScratchAssets assets;
    {
        engine::Engine e;
        LevelEditorManager* editor = StartEditor(e);
        StageEditorManager* stage = editor ? editor->StageEditor.Get() : nullptr;
        if (!stage) {
            state.SkipWithError("no editor");
            return;
        }
        for (auto _ : state) {
            // The capture comes before the save, and both are timed together as one figure.
            stage->SaveStageInfo();
            if (!editor->SaveStage()) state.SkipWithError("the save failed");
        }
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_EditorCaptureAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
