// The whole of world 1 as a new player plays it, headless at the fixed 1/60 s step and unpaced: from a
// fresh data folder through the first level's guide, the map's guides and every level the map opens,
// won, with upgrades bought as the coins allow and stage 1's key tasks claimed, up to 201001. Counters: levels played,
// wall seconds, peak resident memory, and the largest growth of resident memory from one level to the next, read back
// on the map after each level from the fourth on (a leak per level shows there).

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "tests/app/GameShellFixture.h"
#include "tests/play/NewPlayer.h"
#include "tests/play/ScriptedPlayer.h"

namespace {

namespace fs = std::filesystem;

/// The game on a scratch copy of the assets and a fresh data folder, as the play tests run it.
class HeadlessGame {
public:
    HeadlessGame() {
        engine::HostMessages::Clear();
        GameFsmManager::Instance()->Reset();
        gameshell::StandInMissingWindowClasses();
        engine::SortingLayers::Reset();
        engine::Screen::SetResolution(1080, 1920);
        oldRoot_ = engine::Resources::Root();
        root_ = gameshell::MakeAssetsCopy("world-one-bench");
        engine::Resources::SetRoot(root_);
        engine::Sprites::ClearCache();
        dataDir_ = fs::temp_directory_path() / ("km-bench-world1-" + std::to_string(::getpid()));
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        engine::Input::Reset();
        engine::Engine::Options options;
        options.dataDir = dataDir_.string();
        engine_ = std::make_unique<engine::Engine>(options);
    }
    ~HeadlessGame() {
        engine::Input::Reset();
        engine_.reset();
        engine::HostMessages::Clear();
        GameFsmManager::Instance()->Reset();
        engine::Resources::SetRoot(oldRoot_);
        engine::Sprites::ClearCache();
        fs::remove_all(root_);
        fs::remove_all(dataDir_);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Tick() { engine_->Tick(1.0f / 60); }
    bool Start() {
        if (!engine::SceneManager::LoadScene("StartScene")) return false;
        Tick();
        host_.SendMessage("AppOpenAdClose");
        Tick();
        return true;
    }

private:
    engine::ScriptedHost host_;
    std::unique_ptr<engine::Engine> engine_;
    fs::path oldRoot_, root_, dataDir_;
};

int LatestLevel() {
    LocalData* local = DataManager::CurrentLocalData();
    return local ? local->StageLocalDataManagerAgent()->LatestLevelId() : 0;
}

void BM_WorldOneRun(benchmark::State& state) {
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        HeadlessGame game;
        play::ScriptedPlayer player([&game] { game.Tick(); });
        play::NewPlayer newPlayer(player);
        engine::Random::InitState(20261229);
        if (!game.Start() || !newPlayer.EnterFirstLevel() || !newPlayer.WinLevel()) {
            state.SkipWithError("the first level was not won");
            return;
        }
        int levels = 1;
        bool claimed = false;
        std::int64_t lastResident = 0, largestGrowth = 0;
        while (LatestLevel() != 201001 && levels < 60) {
            if (!newPlayer.SettleOnMap()) {
                state.SkipWithError(("the map did not settle after level " + std::to_string(LatestLevel())).c_str());
                return;
            }
            // Upgrades as the coins allow, and stage 1's key tasks once its keys are in, as the play
            // tests' player does.
            newPlayer.BuyUpgrades(std::max(1, LatestLevel() / 100000));
            if (LatestLevel() == 101001 && !claimed) claimed = newPlayer.ClaimKeyTasks() > 0;
            if (!newPlayer.SettleOnMap() || !newPlayer.StartNextLevel() || !newPlayer.WinLevel()) {
                state.SkipWithError(("stuck after level " + std::to_string(LatestLevel())).c_str());
                return;
            }
            ++levels;
            if (levels >= 4) {
                const std::int64_t resident = play::NewPlayer::ResidentBytes();
                if (lastResident > 0) largestGrowth = std::max(largestGrowth, resident - lastResident);
                lastResident = resident;
            }
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["levels"] = levels;
        state.counters["wall_s"] = wall;
        state.counters["peak_rss_mb"] = static_cast<double>(play::NewPlayer::PeakResidentBytes()) / (1 << 20);
        state.counters["level_growth_mb"] = static_cast<double>(largestGrowth) / (1 << 20);
    }
}
BENCHMARK(BM_WorldOneRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
