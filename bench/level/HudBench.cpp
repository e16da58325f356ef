// The in-level HUD and overlays, headless, in a running level of the shipped content:
//   BM_HudFrame   one engine frame of a running level with the game window shown and 50 bill flights
//                 in the air (the combo and clock events of the frame reach the window; the flights
//                 tween along their paths). Target: < 30 µs. Counter "allocs_per_frame".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "app/ui/UIManager.h"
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
#include "level/fsm/LevelFsmManager.h"
#include "level/hud/BillEffectItem.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/StageManager.h"
#include "level/window/UIGame.h"

// The allocation counter lives in another source of this program (it replaces operator new once);
// this is the same inline counter it defines.
namespace benchalloc {
inline std::atomic<long> count{0};
inline long Count() { return count.load(std::memory_order_relaxed); }
}  // namespace benchalloc

/// A stage without a layout: nothing requested, so every station has arrived.
class HudBenchStage : public StageManager {
    KM_COMPONENT(HudBenchStage)
};
KM_REGISTER_COMPONENT(HudBenchStage, StageManager)

namespace {

class StandInWindow : public Window {};

/// The shipped assets with a plain template for each level window that has none yet.
class Assets {
public:
    Assets() {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("km-hud-bench-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::copy(KETTLEMOOR_ASSETS_DIR, root_, fs::copy_options::recursive);
        for (const GameWindowEntry& w : GameFsmGaming::Windows()) {
            if (!GameWindowClasses::Has(w.className)) GameWindowClasses::Add<StandInWindow>(w.className);
            const fs::path file = root_ / "UI" / "Panel" / (std::string(w.uiName) + ".json");
            if (!fs::exists(file))
                std::ofstream(file) << R"({"name": ")" << w.uiName
                                    << R"(", "active": false, "components": [{"type": "RectTransform"}]})";
        }
        engine::Resources::SetRoot(root_);
        engine::Log::SetEcho(false);
    }
    ~Assets() { std::filesystem::remove_all(root_); }

private:
    std::filesystem::path root_;
};

/// The game in a running level of the first stage, its game window shown.
class RunningLevel {
public:
    explicit RunningLevel(int levelId) {
        static Assets assets;
        GameFsmManager::Instance()->Reset();
        engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{});
        engine::SceneManager::LoadScene("StartScene");
        Tick(1);
        WorldDataManager::Instance()->Init();
        GlobalData* run = DataManager::Current()->GlobalDataAgent();
        run->WorldId = 1;
        run->StageId = 1;
        run->LevelId = levelId;
        GameFsmManager::Instance()->ChangeState(GameFsmState::Gameing);
        while (!LevelManager::Instance()) Tick(1);
        Tick(1);
        LevelManager::Instance()->StageManagerAgent =
            engine::GameObject::Create("StageRoot")->AddComponent<HudBenchStage>();
        for (int i = 0; i < 600 && LevelManager::Instance()->CurLevelState() == -1; ++i) Tick(1);
        LevelManager::Instance()->ChangeLevelState(LevelFsmState::ContentUpgrade);  // the goal window closes
    }
    ~RunningLevel() {
        engine_.reset();
        LevelManager::mGameController.reset();
        GameFsmManager::Instance()->Reset();
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Tick(1.0f / 60);
    }
    bool IsRunning() const {
        LevelManager* level = LevelManager::Instance();
        return level && level->LevelStateManager->CurState == LevelFsmState::Running;
    }
    static UIGame* Game() {
        return dynamic_cast<UIGame*>(UIManager::Current()->FindWindow(UIRootType::Window, ConStrUI::GamePanel));
    }

private:
    engine::ScriptedHost host_;
    std::unique_ptr<engine::Engine> engine_;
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

void BM_HudFrame(benchmark::State& state) {
    RunningLevel game(100101);  // a time-limit level: 90 s of clock, far more than the frames run here
    if (!game.IsRunning() || !RunningLevel::Game()) state.SkipWithError("the level is not running");
    LaunchBills(50);
    if (LevelManager::Instance()->mUnRecycleBillEffectList.size() != 50) state.SkipWithError("not 50 flights");
    LevelManager::Instance()->CalculateCombo(1, nullptr);  // a live combo: the ring moves every frame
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

}  // namespace
