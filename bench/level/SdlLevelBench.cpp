// The level drawn by the SDL backend into an offscreen 540x960 target (software renderer, no window):
//   BM_SdlLevelFrame  one busy frame of the last level of stage 1: 6 customers waiting with their order
//                     bubbles, the stations cooking with their progress bars (the idle ones given a bar, so
//                     eight show), the HUD and 10 bill flights.
//                     The renderer is told the screen changed before every frame, so each one is drawn in
//                     full; the frame's game step is a tiny one, so nothing runs out while measured.
//                     Target: < 4 ms. Counters: what is on screen ("bubbles", "bars", "flights") and the
//                     share of frames drawn ("drawn", 1 when every frame was).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "bench/level/LevelBenchSupport.h"
#include "data/tables/LevelTimelineData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderer.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/DineAreaManager.h"
#include "level/customer/ai/AICustomer.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/hud/BillEffectItem.h"
#include "level/overlay/UIContentProgressItem.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/StageManager.h"
#include "level/station/Content.h"
#include "level/window/UIGame.h"

namespace {

constexpr int kCustomers = 6;
constexpr int kFlights = 10;
constexpr int kBars = 8;

/// The shipped assets with slow patience and six seats in a row on stage 1.
const levelbench::BenchAssets& SdlAssets() {
    static levelbench::BenchAssets assets("sdlframe");
    static const bool edited = [] {
        assets.Edit("Settings/Common/Json/FormCustomer.json", [](nlohmann::json& j) {
            for (auto& row : j["DataList"]) row["PatienceReduceSpeed"] = row["PatienceReduceSpeed"].get<float>() / 1000;
        });
        assets.Edit("Settings/Stages/Layout/Stage1.json", [](nlohmann::json& j) {
            nlohmann::json seats = nlohmann::json::array();
            for (int i = 0; i < kCustomers; ++i)
                seats.push_back({{"TilePos", {{"x", 1 + i}, {"y", 9}}}, {"OffsetX", 0}});
            j["DineAreaDataList"] = seats;
        });
        return true;
    }();
    (void)edited;
    return assets;
}

CustomerManagerBase* Customers() { return LevelManager::mGameController->GetCustomerManager(); }

int WaitingWithBubbles() {
    int n = 0;
    for (const auto& agent : Customers()->mAICustomerList)
        if (agent->CustomerAgent->IsOrderState() && agent->CustomerAgent->mUIOrderItem) ++n;
    return n;
}

/// Every cooker of the stage given its first ingredient.
void StartCooking() {
    for (Content* station : LevelManager::Instance()->StageManagerAgent->GetAreaContents()) {
        for (const auto& method : station->CookingMethodList) {
            const CookingMethodData* row = method->CookingMethodDataAgent();
            if (!row || row->MethodType != CookingMethodType::Cook || !row->InputFoodIdList) continue;
            std::vector<engine::Ref<Content>> took;
            int used = 0;
            station->StartMethod(row->Id, row->InputFoodIdList->front(), 1, took, used);
        }
    }
}

int BarsShown() {
    int bars = 0;
    for (Content* station : LevelManager::Instance()->StageManagerAgent->GetAreaContents())
        if (UIContentProgressItem* bar = station->ProgressItem(); bar && bar->gameObject()->activeInHierarchy()) ++bars;
    return bars;
}

/// `count` coin bills flying to the goal bar, slowly, one per seat shape.
void LaunchBills(int count) {
    auto* game = dynamic_cast<UIGame*>(UIManager::Current()->FindWindow(UIRootType::Window, ConStrUI::GamePanel));
    if (!game) return;
    const engine::Vector3 to = game->GetBillToPos();
    for (int i = 0; i < count; ++i)
        LevelManager::Instance()->CreateBillEffect(ConStrUI::BillEffectCoin, [i, to](engine::GameObject* obj) {
            auto* bill = obj ? obj->GetComponent<BillEffectItem>() : nullptr;
            if (!bill) return;
            bill->StartFlyPos = i % 4;
            bill->StartFly({static_cast<float>(i * 40), -400, 0}, to, false, 3600.0f);
        });
}

void BM_SdlLevelFrame(benchmark::State& state) {
    std::vector<engine::Ref<UIContentProgressItem>> extraBars;
    engine::Screen::SetResolution(540, 960);
    levelbench::BenchGame game(SdlAssets(), 1, 101001, false);
    engine::Screen::SetResolution(540, 960);
    LevelManager* level = LevelManager::Instance();
    if (!level) {
        state.SkipWithError("the level did not start");
        return;
    }
    level->ChangeLevelState(LevelFsmState::ContentUpgrade);  // the goal window closes
    for (int i = 0; i < 60 && !level->IsGameRunning(); ++i) game.Tick(1);
    Customers()->PauseCustomer(false);
    Customers()->PauseTimeline();
    const auto& nodes = *Customers()->TimeLineData->TimeNodeDataList;
    for (int i = 0; i < kCustomers; ++i)
        Customers()->CreateDineCustomer(&nodes[static_cast<size_t>(i) % nodes.size()],
                                        DineAreaManager::Instance()->GetDineNumber(-1));
    for (int i = 0; i < 60 * 20 && WaitingWithBubbles() < kCustomers; ++i) game.Tick(1);
    StartCooking();
    // The stage's cookers show their own bars; the other stations get one each, up to eight.
    int bars = BarsShown();
    for (Content* station : LevelManager::Instance()->StageManagerAgent->GetAreaContents()) {
        if (bars >= kBars) break;
        if (station->ProgressItem()) continue;
        engine::GameObject* obj = ResourcesManager::Instance()->GetUIItem(UIContentProgressItem::ItemName);
        auto* bar = obj ? obj->GetComponent<UIContentProgressItem>() : nullptr;
        if (!bar) break;
        bar->FixPos(station->transform(), {0, -80, 0});
        bar->SetIsRed(bars % 2 == 1);
        bar->SetProgress(0.4f);
        extraBars.push_back(bar);
        ++bars;
    }
    LaunchBills(kFlights);
    game.Tick(2);

    auto renderer = engine::SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Engine* engine = engine::Engine::Current();
    {
        engine::RenderHook hook(*engine, *renderer);
        engine->Tick(1e-6f);  // pictures and texts load in the first drawn frame
        for (auto _ : state) {
            renderer->Invalidate();
            engine->Tick(1e-6f);
        }
    }
    state.counters["bubbles"] = WaitingWithBubbles();
    int shown = BarsShown();
    for (const auto& bar : extraBars)
        if (bar && bar->gameObject()->activeInHierarchy()) ++shown;
    state.counters["bars"] = shown;
    state.counters["flights"] = static_cast<double>(level->mUnRecycleBillEffectList.size());
    state.counters["drawn"] = static_cast<double>(renderer->framesDrawn()) / renderer->framesRendered();
    if (WaitingWithBubbles() < kCustomers) state.SkipWithError("not every customer waits with a bubble");
}
BENCHMARK(BM_SdlLevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
