// The upgrade window with the shipped tables, template and atlases:
//   BM_UpgradeWindowShow  showing stage 2's window again: the items gathered, the recommendation, the ten
//                         cards drawn and their pop-in started. Target: < 3 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "app/economy/UpgradeManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/registry/StageFormManager.h"
#include "data/save/DataManager.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "meta/upgrade/UIUpgrade.h"
#include "meta/upgrade/UIUpgradeItem.h"

namespace {

using namespace std::chrono;

/// A player who has finished stage 1, in the main scene's window manager with the shipped assets.
class UpgradeWorld {
public:
    UpgradeWorld() : clock(sys_days{2025y / March / 10} + hours(9)) {
        engine::Log::SetEcho(false);
        engine::Clock::SetSource(&clock);
        engine::Screen::SetResolution(1080, 1920);
        engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
        Kettlemoor::CommonFormManager::Init();
        DataManager::Instance()->Init();
        DataManager::Instance()->InitLocalData();
        WorldDataManager::Instance()->Init();
        StageLocalData* stage1 = DataManager::CurrentLocalData()->StageLocalDataManagerAgent()->GetData(1, true);
        const auto* tables = WorldDataManager::Instance()->GetWorldStageDataInfo(1)->StageFormManagerAgent();
        for (const LevelData& row : *tables->GetLevelDataList()) stage1->SetLevelPassed(row.Id);
        // Every region's key tasks done, so stage 2's first node is open.
        StageLocalDataManager* stages = DataManager::CurrentLocalData()->StageLocalDataManagerAgent();
        for (const UnlockLevelsData& gate : *Kettlemoor::CommonFormManager::GetUnlockLevelsDataList()) {
            StageLocalData* entry = stages->GetData(gate.StageId, true);
            entry->SetUnlockDataId_TaskCompleted(std::max(entry->UnlockDataId_TaskCompleted(), gate.Id));
        }
        manager = engine::Instantiate(engine::Template::Load("UI/UIManager"))->GetComponent<UIManager>();
        ResourcesManager::Instance();
        manager->Register<UIUpgrade>(UIRootType::Window, "UIUpgradePanel");
        Tick(2);
    }
    ~UpgradeWorld() { engine::Clock::SetSource(nullptr); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(1.0f / 60);
    }

    engine::ManualClock clock;
    engine::Engine e;
    UIManager* manager = nullptr;
};

void BM_UpgradeWindowShow(benchmark::State& state) {
    UpgradeWorld world;
    Kettlemoor::UpgradeManager* upgrades = Kettlemoor::UpgradeManager::Instance();
    upgrades->OpenUpgradePanel(2, "UIMainMenuPanel");
    world.Tick(120);  // first open made the window; the unlock boxes have opened
    auto* window = dynamic_cast<UIUpgrade*>(world.manager->FindWindow(UIRootType::Window, "UIUpgradePanel"));
    int cards = 0;
    for (const auto& ref : window->MainPanel()->UpgradeItemList)
        if (ref && ref->gameObject()->activeSelf()) ++cards;
    for (auto _ : state) {
        // Hidden and a frame later shown again, as a player goes back to it; the frame lets the tweens of
        // the last show finish their removal.
        state.PauseTiming();
        world.manager->CloseWindow(UIRootType::Window, "UIUpgradePanel", true, false);
        world.Tick();
        state.ResumeTiming();
        upgrades->OpenUpgradePanel(2, "UIMainMenuPanel");
    }
    state.counters["cards"] = cards;
    if (cards != 10) state.SkipWithError("stage 2 should show ten cards");
}
BENCHMARK(BM_UpgradeWindowShow)->Unit(benchmark::kMillisecond);

}  // namespace
