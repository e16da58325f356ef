// The eight level windows, headless, from the open request to shown (the window made or found, its view
// shown and filled; the show clip then runs on its own):
//   BM_OpenLevelWindow/<name>/reopen:0  first open: the template read and built, its elements bound,
//                                        Awake and OnShow. Target: < 3 ms.
//   BM_OpenLevelWindow/<name>/reopen:1  re-open of the hidden window: OnShow. Target: < 0.5 ms.
// The level runs (so no close moves it), with the level's sheet in place for the result windows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "app/ui/UIManager.h"
#include "bench/level/LevelBenchSupport.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/TypeRegistry.h"
#include "engine/host/ScriptedHost.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/stage/StageManager.h"
#include "level/window/UILevelSelected.h"

/// A stage without a layout: nothing requested, so every station has arrived.
namespace {

/// The game with level 100101 running, the level-select window registered on a node of stage 1.
class RunningLevel {
public:
    RunningLevel() : game_(Assets(), 1, 100101, true) {
        LevelManager::Instance()->ChangeLevelState(LevelFsmState::ContentUpgrade);
        Tick(200);  // the goal window's own close
        const WorldStageDataInfo* stage = WorldDataManager::Instance()->GetWorldStageDataInfo(1);
        node_ = stage ? stage->FirstLevelDataInfo() : nullptr;
        UILevelSelected::SetSelectedNodeSource([this] { return node_; });
        UIManager::Current()->Register<UILevelSelected>(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel);
    }
    ~RunningLevel() { UILevelSelected::SetSelectedNodeSource(nullptr); }
    void Tick(int frames) { game_.Tick(frames); }

private:
    static const levelbench::BenchAssets& Assets() {
        static const levelbench::BenchAssets assets("window");
        return assets;
    }
    levelbench::BenchGame game_;
    const WorldLevelDataInfo* node_ = nullptr;
};

UIRootType RootOf(const std::string& name) {
    return name == ConStrUI::LevelSelectedPanel ? UIRootType::TopWindow : UIRootType::Window;
}

void BM_OpenLevelWindow(benchmark::State& state, const char* uiName) {
    RunningLevel game;
    const bool reopen = state.range(0) != 0;
    const std::string name = uiName;
    const UIRootType root = RootOf(name);
    UIManager* ui = UIManager::Current();
    ui->OpenWindow(root, name);  // made once, so a re-open finds it
    for (auto _ : state) {
        state.PauseTiming();
        if (reopen) {
            ui->CloseWindow(root, name, true, false);
        } else {
            ui->CloseWindow(root, name, false, true);
            engine::Resources::Unload<engine::Template>("UI/Panel/" + name);
            game.Tick(1);  // the destroyed view goes at the end of the frame
        }
        state.ResumeTiming();
        Window* window = ui->OpenWindow(root, name);
        benchmark::DoNotOptimize(window);
        if (!window || !window->IsActive) state.SkipWithError("the window did not show");
    }
    ui->CloseWindow(root, name, true, false);
}

#define KM_LEVEL_WINDOW(Name) \
    BENCHMARK_CAPTURE(BM_OpenLevelWindow, Name, #Name)->ArgName("reopen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)

KM_LEVEL_WINDOW(UILevelSelectedPanel);
KM_LEVEL_WINDOW(UIGoalPanel);
KM_LEVEL_WINDOW(UIConfigPanel);
KM_LEVEL_WINDOW(UIFailureConditionPanel);
KM_LEVEL_WINDOW(UIExtraChancePanel);
KM_LEVEL_WINDOW(UIGoalEndPanel);
KM_LEVEL_WINDOW(UIGameWinPanel);
KM_LEVEL_WINDOW(UIGameFailPanel);

}  // namespace
