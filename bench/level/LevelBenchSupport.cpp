/*
 * Copies the shipped assets to a scratch folder named after the process and steps the game on that
 * copy into a chosen level. BenchGame points the resource root at the copy before it creates the
 * engine, then ticks until the level has left state -1 or a frame limit runs out. The assets
 * object has to outlive the games built on it, because its destructor deletes the folder. The
 * resource root and the state manager are process-wide, so a new game sets or resets them first.
 */
#include "bench/level/LevelBenchSupport.h"

#include <unistd.h>

#include <fstream>

#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/world/WorldDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "level/LevelManager.h"
#include "level/rules/GameBehaviourController.h"

namespace levelbench {

KM_REGISTER_COMPONENT(LayoutlessStage, StageManager)

namespace {
class StandInWindow : public Window {};
}  // namespace

BenchAssets::BenchAssets(const std::string& name) {
    namespace fs = std::filesystem;
    root_ = fs::temp_directory_path() / ("km-" + name + "-bench-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::copy(KETTLEMOOR_ASSETS_DIR, root_, fs::copy_options::recursive);
    for (const GameWindowEntry& w : GameFsmGaming::Windows()) {
        if (!GameWindowClasses::Has(w.className)) GameWindowClasses::Add<StandInWindow>(w.className);
        const fs::path file = root_ / "UI" / "Panel" / (std::string(w.uiName) + ".json");
        if (!fs::exists(file))
            std::ofstream(file) << R"({"name": ")" << w.uiName
                                << R"(", "active": false, "components": [{"type": "RectTransform"}]})";
    }
    Use();
}

BenchAssets::~BenchAssets() { std::filesystem::remove_all(root_); }

// The input stream is a temporary, closed before the same file is opened for writing. A parse
// error or an exception from the callback leaves the file as it was.
void BenchAssets::Edit(const std::string& path, const std::function<void(nlohmann::json&)>& edit) {
    const auto file = root_ / path;
    nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
    edit(j);
    std::ofstream(file) << j.dump();
}

void BenchAssets::Use() const {
    engine::Resources::SetRoot(root_);
    engine::Log::SetEcho(false);
}

BenchGame::BenchGame(const BenchAssets& assets, int stageId, int levelId, bool layoutless) {
    assets.Use();
    GameFsmManager::Instance()->Reset();
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{});
    engine::SceneManager::LoadScene("StartScene");
    Tick(1);
    WorldDataManager::Instance()->Init();
    GlobalData* run = DataManager::Current()->GlobalDataAgent();
    run->WorldId = 1;
    run->StageId = stageId;
    run->LevelId = levelId;
    GameFsmManager::Instance()->ChangeState(GameFsmState::Gameing);
    // At most 900 frames, 15 s of game time, so a level that fails to come up cannot hang the
    // benchmark; Instance() is then still null for the caller to test.
    for (int i = 0; i < 900 && !LevelManager::Instance(); ++i) Tick(1);
    if (layoutless && LevelManager::Instance()) {
        Tick(1);
        LevelManager::Instance()->StageManagerAgent =
            engine::GameObject::Create("StageRoot")->AddComponent<LayoutlessStage>();
    }
    for (int i = 0; i < 900 && LevelManager::Instance() && LevelManager::Instance()->CurLevelState() == -1; ++i)
        Tick(1);
}

BenchGame::~BenchGame() {
    // The engine goes first, while the static rule controller still exists; that controller
    // belongs to no scene and has to be dropped by hand.
    engine_.reset();
    LevelManager::mGameController.reset();
    GameFsmManager::Instance()->Reset();
}

void BenchGame::Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(1.0f / 60);
}

}  // namespace levelbench
