// The in-level HUD and overlays, headless, in a running level of the shipped content:
//   BM_HudFrame   one engine frame of a running level with the game window shown and 50 bill flights
//                 in the air (the combo and clock events of the frame reach the window; the flights
//                 tween along their paths), 6 order bubbles and 8 progress bars up. Target: < 30 µs.
//                 Counter "allocs_per_frame".
//   BM_OrderBubbleCycle  an order bubble taken from its pool, pinned over a customer, shown with three
//                 ordered foods in its slots, closed at once and returned. Target: < 20 µs. Counter
//                 "allocs_per_cycle".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "bench/level/LevelBenchSupport.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/host/ScriptedHost.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/food/Food.h"
#include "level/food/FoodPool.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/hud/BillEffectItem.h"
#include "level/overlay/UIContentProgressItem.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/StageManager.h"
#include "level/window/UIGame.h"

// The allocation counter lives in another source of this program (it replaces operator new once);
// this is the same inline counter it defines.
namespace benchalloc {
inline std::atomic<long> count{0};
inline long Count() { return count.load(std::memory_order_relaxed); }
}  // namespace benchalloc

namespace {

/// The game in a running level of the first stage, its game window shown.
class RunningLevel {
public:
    explicit RunningLevel(int levelId) : game_(Assets(), 1, levelId, true) {
        LevelManager::Instance()->ChangeLevelState(LevelFsmState::ContentUpgrade);  // the goal window closes
    }
    void Tick(int frames) { game_.Tick(frames); }
    bool IsRunning() const {
        LevelManager* level = LevelManager::Instance();
        return level && level->LevelStateManager->CurState == LevelFsmState::Running;
    }
    static UIGame* Game() {
        return dynamic_cast<UIGame*>(UIManager::Current()->FindWindow(UIRootType::Window, ConStrUI::GamePanel));
    }

private:
    static const levelbench::BenchAssets& Assets() {
        static const levelbench::BenchAssets assets("hud");
        return assets;
    }
    levelbench::BenchGame game_;
};

/// `count` coin bills flying to the goal bar for a long while, one per seat shape.
void LaunchBills(int count) {
    LevelManager* level = LevelManager::Instance();
    const engine::Vector3 to = RunningLevel::Game()->GetBillToPos();
    for (int i = 0; i < count; ++i)
        level->CreateBillEffect(ConStrUI::BillEffectCoin, [i, to](engine::GameObject* obj) {
            auto* bill = obj ? obj->GetComponent<BillEffectItem>() : nullptr;
            if (!bill) return;
            bill->StartFlyPos = i % 4;
            bill->StartFly({static_cast<float>(i * 10), -400, 0}, to, false, 3600.0f);
        });
}

/// A bubble of three ordered foods over its own anchor, shown (its show clip's end called at once).
UICustomerOrderItem* ShowBubble(engine::Transform* anchor) {
    engine::GameObject* obj = ResourcesManager::Instance()->GetUIItem(UICustomerOrderItem::ItemName);
    auto* bubble = obj ? obj->GetComponent<UICustomerOrderItem>() : nullptr;
    if (!bubble) return nullptr;
    if (engine::GameObject* canvas = LevelManager::Instance()->GetGameCanvas(21))
        obj->transform()->SetParent(canvas->transform(), false);
    bubble->FixPos(anchor, {});
    // The order's foods come from the food pool, as a customer's do; closing gives them back.
    FoodPool* foods = LevelManager::Instance()->FoodPoolAgent.get();
    const std::vector<FoodPtr> order = {foods->GetFoodClass(1101), foods->GetFoodClass(1101),
                                        foods->GetFoodClass(1101)};
    bubble->OnShow(nullptr, order, 0.8f, PatienceStage::Happy);
    bubble->OnAnimePanelShowCallback();
    return bubble;
}

void BM_HudFrame(benchmark::State& state) {
    RunningLevel game(100101);  // a time-limit level: 90 s of clock, far more than the frames run here
    if (!game.IsRunning() || !RunningLevel::Game()) state.SkipWithError("the level is not running");
    LaunchBills(50);
    if (LevelManager::Instance()->mUnRecycleBillEffectList.size() != 50) state.SkipWithError("not 50 flights");
    LevelManager::Instance()->CalculateCombo(1, nullptr);  // a live combo: the ring moves every frame
    std::vector<engine::GameObject*> anchors;
    for (int i = 0; i < 6; ++i) {
        anchors.push_back(engine::GameObject::Create("Seat" + std::to_string(i)));
        anchors.back()->transform()->SetPosition({100.0f * i, 300, 0});
        if (!ShowBubble(anchors.back()->transform())) state.SkipWithError("no order bubble");
    }
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* obj = ResourcesManager::Instance()->GetUIItem(UIContentProgressItem::ItemName);
        auto* bar = obj ? obj->GetComponent<UIContentProgressItem>() : nullptr;
        if (!bar) {
            state.SkipWithError("no progress bar");
            break;
        }
        bar->FixPos(anchors[static_cast<size_t>(i % 6)]->transform(), {0, -80, 0});
        bar->SetIsRed(i % 2 == 1);
        bar->SetProgress(0.4f);
    }
    game.Tick(2);
    long frames = 0;
    const long before = benchalloc::Count();
    CustomerManagerBase* customers = LevelManager::mGameController->GetCustomerManager();
    for (auto _ : state) {
        game.Tick(1);
        // The clock is held back, so the level never runs out while measured.
        if (++frames % 3000 == 0) customers->SetElapsedTime(0);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(benchalloc::Count() - before) / frames;
    if (!game.IsRunning()) state.SkipWithError("the level left Running while measured");
}
BENCHMARK(BM_HudFrame);

void BM_OrderBubbleCycle(benchmark::State& state) {
    RunningLevel game(100101);
    engine::GameObject* seat = engine::GameObject::Create("Seat");
    if (UICustomerOrderItem* warm = ShowBubble(seat->transform())) warm->Close(false);  // the pools are warm
    long cycles = 0;
    const long before = benchalloc::Count();
    for (auto _ : state) {
        UICustomerOrderItem* bubble = ShowBubble(seat->transform());
        if (!bubble) {
            state.SkipWithError("no order bubble");
            break;
        }
        bubble->Close(false);
        ++cycles;
    }
    state.counters["allocs_per_cycle"] = static_cast<double>(benchalloc::Count() - before) / std::max(1L, cycles);
}
BENCHMARK(BM_OrderBubbleCycle);

}  // namespace
