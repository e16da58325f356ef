// The first stage's level play, headless, over the shipped content:
//   BM_StageLoadFirst    Stage 1's layout read into a fresh game scene, its eight stations made from
//                        their templates (nothing cached), Init. Target: < 20 ms.
//   BM_StageLoadPooled   the same stage reloaded: the stations come back from the pool. Target: < 2 ms.
//   BM_StationsFrame     ContentsUpdate with all eight stations of Stage 1 open and cooking. Target: < 10 µs.
//   BM_FoodPreload       Stage 1's food parts and nine picture groups, frame by frame to both flags.
//                        Target: < 5 ms.
// The resident memory with the first stage loaded is reported as the counter "rss_MB" (target < 40 MB).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/resources/ResourcesManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/registry/StageFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/twod/Camera.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/food/FoodPool.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"

namespace {

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

/// A running engine with the shipped tables, a fresh save and the game scene's stage objects.
class Level {
public:
    explicit Level(int levelId) {
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
        engine::Screen::SetResolution(1080, 1920);
        e = std::make_unique<engine::Engine>();
        Kettlemoor::CommonFormManager::Init();
        DataManager* data = DataManager::Instance();
        data->Init();
        data->InitLocalData();
        data->GlobalDataAgent()->StageId = 1;
        data->GlobalDataAgent()->LevelId = levelId;
        WorldDataManager::Instance()->Init();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->orthographicSize = 960;
        engine::GameObject* root = engine::GameObject::Create("StageRoot");
        stage = root->AddComponent<StageManager>();
        engine::GameObject::Create("CookRoot", root->transform());
        lm = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        layout = *engine::Resources::LoadText("Settings/Stages/Layout/Stage1");
    }
    /// The level manager's start: the stage is loaded.
    void Start() { e->Tick(1.0f / 60); }

    std::unique_ptr<engine::Engine> e;
    StageManager* stage = nullptr;
    LevelManager* lm = nullptr;
    std::string layout;
};

void BM_StageLoadFirst(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::ClearCache();
        auto level = std::make_unique<Level>(100101);
        level->lm->StageManagerAgent = level->stage;
        level->lm->CurrentWoldStageData = WorldDataManager::Instance()->GetWorldStageDataInfo(1);
        state.ResumeTiming();
        level->lm->Load(level->layout);
        benchmark::DoNotOptimize(level->stage->IsStageLoaded());
        state.PauseTiming();
        if (level->stage->GetAreaContents().size() != 8) state.SkipWithError("the stage has not eight stations");
        level.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageLoadFirst)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StageLoadPooled(benchmark::State& state) {
    Level level(100101);
    level.Start();
    for (auto _ : state) {
        level.stage->StageInfo = std::make_unique<StageInfoData>();
        level.lm->Load(level.layout);
        benchmark::DoNotOptimize(level.stage->IsStageLoaded());
    }
    if (level.stage->GetAreaContents().size() != 8) state.SkipWithError("the stage has not eight stations");
    state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_StageLoadPooled)->Unit(benchmark::kMillisecond);

void BM_StationsFrame(benchmark::State& state) {
    Level level(100901);  // every station of the stage is open
    level.Start();
    level.lm->ContentsUpdate(1.0f / 60);
    // Every cooker gets its ingredient; the machine cooks by itself; the dispensers, plates and toppings idle.
    for (Content* station : level.stage->GetAreaContents()) {
        if (station->IsLocked) state.SkipWithError("a station is locked");
        for (const auto& method : station->CookingMethodList) {
            const CookingMethodData* row = method->CookingMethodDataAgent();
            if (!row || row->MethodType != CookingMethodType::Cook || !row->InputFoodIdList) continue;
            std::vector<engine::Ref<Content>> took;
            int used = 0;
            station->StartMethod(row->Id, row->InputFoodIdList->front(), 1, took, used);
        }
    }
    level.lm->ContentsUpdate(1.0f / 60);
    // A tiny step keeps them cooking for the whole run.
    for (auto _ : state) level.lm->ContentsUpdate(1e-6f);
}
BENCHMARK(BM_StationsFrame)->Unit(benchmark::kMicrosecond);

void BM_FoodPreload(benchmark::State& state) {
    Level level(100101);
    level.Start();
    const std::vector<FoodData>* foods = level.lm->CurrentWoldStageData->StageFormManagerAgent()->GetFoodDataList();
    int callbacks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level.lm->FoodPoolAgent = std::make_unique<FoodPool>(level.lm);
        ResourcesManager::Instance()->ClearFactory(FactoryType::Food);
        state.ResumeTiming();
        FoodPool& pool = *level.lm->FoodPoolAgent;
        pool.PreLoadFoodIcon(foods, 10, [&] { ++callbacks; });
        pool.PreloadFoodGroup(3, [&] { ++callbacks; });
        while (!pool.PreLoadFoodIconOver || !pool.PreLoadFoodGroupOver) level.e->Tick(1.0f / 60);
    }
    benchmark::DoNotOptimize(callbacks);
}
BENCHMARK(BM_FoodPreload)->Unit(benchmark::kMillisecond);

}  // namespace
