// Customers, headless, frames stepped as fast as they go (shipped assets; every customer kind's
// patience drains a thousand times slower, so nobody runs out while a benchmark repeats):
//   BM_LevelFrame12Customers  one engine frame of the last level of stage 1 (every station open) with 12
//                             customers waiting at a 12-seat bench. Target: < 50 µs.
//   BM_CustomerTrees40        OnUpdate of a customer manager with 40 waiting customers. Target: < 20 µs.
//   BM_CustomerSpawn          one customer made: avatar from a warm pool, order foods, tree, its ticks up
//                             to its birth. Target: < 20 µs.
//   BM_RestartMemory          20 RestartGames of the whole first level (nobody served): the avatar, food
//                             and picture pools after the last run against the first; resident memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "bench/level/LevelBenchSupport.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/tables/CustomerAvatarData.h"
#include "data/tables/LevelTimelineData.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/host/ScriptedHost.h"
#include "framework/pool/BaseFactory.h"
#include "framework/pool/FactoryManager.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerCountLimit.h"
#include "level/customer/DineAreaManager.h"
#include "level/customer/RoleRender.h"
#include "level/customer/ai/AICustomer.h"
#include "level/food/FoodPool.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/DineAreaData.h"

namespace {

/// The shipped assets with slow patience and a 12-seat bench on stage 1.
const levelbench::BenchAssets& CustomerAssets() {
    static levelbench::BenchAssets assets("customer");
    static const bool edited = [] {
        assets.Edit("Settings/Common/Json/FormCustomer.json", [](nlohmann::json& j) {
            for (auto& row : j["DataList"]) row["PatienceReduceSpeed"] = row["PatienceReduceSpeed"].get<float>() / 1000;
        });
        assets.Edit("Settings/Stages/Layout/Stage1.json", [](nlohmann::json& j) {
            nlohmann::json seats = nlohmann::json::array();
            for (int i = 0; i < 12; ++i)
                seats.push_back({{"TilePos", {{"x", i % 10}, {"y", 9 + i / 10}}}, {"OffsetX", 0}});
            j["DineAreaDataList"] = seats;
        });
        return true;
    }();
    (void)edited;
    return assets;
}

/// The game up to a running level of stage 1, its own timeline held back.
class RunningLevel {
public:
    explicit RunningLevel(int levelId, bool ownCustomers = false) : game_(CustomerAssets(), 1, levelId, false) {
        Level()->ChangeLevelState(LevelFsmState::ContentUpgrade);  // the goal window closes
        for (int i = 0; i < 60 && !Level()->IsGameRunning(); ++i) Tick(1);
        if (!ownCustomers) {
            Customers()->PauseCustomer(false);
            Customers()->PauseTimeline();
        }
    }
    void Tick(int frames) { game_.Tick(frames); }
    static LevelManager* Level() { return LevelManager::Instance(); }
    static CustomerManagerBase* Customers() { return LevelManager::mGameController->GetCustomerManager(); }
    /// The timeline nodes of the level, for customers to copy.
    static const std::vector<TimeNodeData>& Nodes() { return *Customers()->TimeLineData->TimeNodeDataList; }

private:
    levelbench::BenchGame game_;
};

bool AllWaiting(const CustomerManagerBase& manager, size_t count) {
    if (manager.mAICustomerList.size() != count) return false;
    for (const auto& agent : manager.mAICustomerList)
        if (!agent->CustomerAgent->IsOrderState()) return false;
    return true;
}

void BM_LevelFrame12Customers(benchmark::State& state) {
    RunningLevel game(101001);
    CustomerManagerBase* customers = RunningLevel::Customers();
    for (size_t i = 0; i < 12; ++i)
        customers->CreateDineCustomer(&RunningLevel::Nodes()[i % RunningLevel::Nodes().size()],
                                      DineAreaManager::Instance()->GetDineNumber(-1));
    for (int i = 0; i < 60 * 20 && !AllWaiting(*customers, 12); ++i) game.Tick(1);
    if (!AllWaiting(*customers, 12)) state.SkipWithError("the 12 customers are not waiting");
    for (auto _ : state) game.Tick(1);
    if (!AllWaiting(*customers, 12)) state.SkipWithError("a customer stopped waiting");
}
BENCHMARK(BM_LevelFrame12Customers);

void BM_CustomerTrees40(benchmark::State& state) {
    RunningLevel game(101001);
    std::vector<DineAreaData> seats;
    for (int i = 0; i < 40; ++i) seats.push_back(DineAreaData{{i % 10, 9 + i / 10}, 0});
    DineAreaManager::Instance()->Init(seats);
    CustomerManagerCountLimit manager;
    for (size_t i = 0; i < 40; ++i)
        manager.CreateDineCustomer(&RunningLevel::Nodes()[i % RunningLevel::Nodes().size()],
                                   DineAreaManager::Instance()->GetDineNumber(-1));
    for (int i = 0; i < 60 * 20 && !AllWaiting(manager, 40); ++i) {
        game.Tick(1);
        manager.OnUpdate(1.0f / 60);
    }
    if (!AllWaiting(manager, 40)) state.SkipWithError("the 40 customers are not waiting");
    for (auto _ : state) manager.OnUpdate(1.0f / 60);
    if (!AllWaiting(manager, 40)) state.SkipWithError("a customer stopped waiting");
    manager.Clear();
}
BENCHMARK(BM_CustomerTrees40);

void BM_CustomerSpawn(benchmark::State& state) {
    RunningLevel game(101001);
    CustomerManagerCountLimit manager;
    const TimeNodeData& node = RunningLevel::Nodes().back();
    long born = 0;
    for (auto _ : state) {
        manager.CreateDineCustomer(&node, DineAreaManager::Instance()->GetDineNumber(-1));
        AICustomer* agent = manager.mAICustomerList.back().get();
        agent->Update(1.0f / 60);  // the root chooses the arrival
        agent->Update(1.0f / 60);  // "Born": the avatar from the pool
        state.PauseTiming();
        born += agent->CustomerAgent->RoleRenderAgent ? 1 : 0;
        agent->ReleaseSeat();
        agent->CustomerAgent->Clear();
        manager.RemoveCustomer(agent);
        state.ResumeTiming();
    }
    if (born != static_cast<long>(state.iterations())) state.SkipWithError("a customer got no avatar");
}
BENCHMARK(BM_CustomerSpawn);

/// Pooled avatars (every look), foods and food pictures waiting for reuse.
struct Pools {
    int avatars = 0;
    size_t foods = 0;
    size_t pictures = 0;
    size_t objects = 0;
};

Pools CountPools() {
    Pools pools;
    auto* factory = dynamic_cast<BaseFactory*>(
        ResourcesManager::Instance()->GetFactoryManager()->GetFactory(FactoryType::Character));
    if (factory && Kettlemoor::CommonFormManager::GetAvatarDataList())
        for (const CustomerAvatarData& row : *Kettlemoor::CommonFormManager::GetAvatarDataList())
            pools.avatars += factory->QueuedCount(row.AssetPath);
    if (FoodPool* foods = RunningLevel::Level()->FoodPoolAgent.get()) {
        pools.foods = foods->FreeFoodCount();
        pools.pictures = foods->FreeGroupCount();
    }
    pools.objects = engine::Engine::Current()->objectCount();
    return pools;
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_RestartMemory(benchmark::State& state) {
    RunningLevel game(100101, true);
    auto runToEnd = [&] {
        for (int i = 0; i < 60 * 120 && RunningLevel::Level()->IsGameRunning(); ++i) game.Tick(1);
        game.Tick(120);  // the last customer walks out
    };
    runToEnd();
    const Pools first = CountPools();
    const long firstKiB = ResidentKiB();
    Pools last;
    for (auto _ : state) {
        for (int run = 0; run < 20; ++run) {
            RunningLevel::Level()->RestartGame();
            RunningLevel::Level()->ChangeLevelState(LevelFsmState::ContentUpgrade);
            runToEnd();
        }
        last = CountPools();
    }
    state.counters["avatars_first"] = first.avatars;
    state.counters["avatars_last"] = last.avatars;
    state.counters["foods_first"] = static_cast<double>(first.foods);
    state.counters["foods_last"] = static_cast<double>(last.foods);
    state.counters["pictures_first"] = static_cast<double>(first.pictures);
    state.counters["pictures_last"] = static_cast<double>(last.pictures);
    state.counters["objects_first"] = static_cast<double>(first.objects);
    state.counters["objects_last"] = static_cast<double>(last.objects);
    state.counters["rss_kib_first"] = static_cast<double>(firstKiB);
    state.counters["rss_kib_last"] = static_cast<double>(ResidentKiB());
}
BENCHMARK(BM_RestartMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
