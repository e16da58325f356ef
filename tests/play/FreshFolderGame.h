#pragma once
// The whole game, headless, on a data folder of its own: made fresh for each test and removed after it,
// so a test sees a new player's start unless it writes a save first.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/fsm/GameFsmManager.h"
#include "app/ui/UIManager.h"
#include "app/window/UILogin.h"
#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "level/LevelGuideEntry.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/Pointer.h"

namespace playtest {

class FreshFolderGame : public gameshell::GameShellFixture {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("km-play-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Input::Reset();
        // Whole-game runs without the tutorial unless the test follows the guides.
        if (!WithGuides()) guideEntry = LevelGuideEntry::Set(nullptr);
        GameShellFixture::SetUp();
    }
    void TearDown() override {
        engine::Input::Reset();
        GameShellFixture::TearDown();
        std::filesystem::remove_all(dataDir);
        if (guideEntry) LevelGuideEntry::Set(std::move(guideEntry));
    }
    /// The tutorial's guides run (in levels and on the map).
    virtual bool WithGuides() { return false; }
    engine::Engine::Options EngineOptions() override {
        engine::Engine::Options options;
        options.dataDir = dataDir.string();
        return options;
    }
    /// Ends this run as quitting does and starts a new process-like run on the same data folder.
    void Restart() {
        e->Shutdown();
        e.reset();
        engine::HostMessages::Clear();
        GameFsmManager::Instance()->Reset();
        e = std::make_unique<engine::Engine>(EngineOptions());
    }

    /// A finger's tap on the element's centre, then one frame.
    void Tap(engine::Component* element) {
        ASSERT_NE(element, nullptr);
        const engine::Vector2 centre = testkit::ScreenCentre(element);
        engine::EventSystem::InjectPointerDown(0, centre);
        engine::EventSystem::InjectPointerUp(0, centre);
        Tick();
    }
    static UILogin* LoginWindow() {
        return dynamic_cast<UILogin*>(UIManager::Current()->FindWindow(UIRootType::Loading, "UILoginPanel"));
    }
    /// A first run leaves a save with these levels passed (and whatever `also` writes); the next start
    /// is a returning player's.
    void SaveWithPassed(std::initializer_list<int> levelIds, const std::function<void(LocalData&)>& also = {}) {
        StartGame();
        LocalData* data = DataManager::Instance()->LocalDataAgent();
        StageLocalDataManager* stages = data->StageLocalDataManagerAgent();
        int latest = 0;
        for (int id : levelIds) {
            stages->GetData(id / 100000, true)->GetLevelLocalData(id).SetIsLevelPassed(true);
            latest = std::max(latest, id);
        }
        stages->SetLatestLevelId(latest);
        if (also) also(*data);
        Tick();
        Restart();
    }
    /// A returning player's login, Play and the main scene up to the main menu; the log starts at Play.
    void EnterMainScene() {
        StartGame();
        CloseAppOpenAd();
        ASSERT_TRUE(TickUntil(
            [] { return LoginWindow() && LoginWindow()->MainPanel()->BtnEnterGame->gameObject()->activeSelf(); }, 60));
        log.Clear();
        Tap(LoginWindow()->MainPanel()->BtnEnterGame.Get());
        ASSERT_TRUE(TickUntil(SwitchDone, 240));
        Tick(5);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<LevelGuideEntry> guideEntry;
};

}  // namespace playtest
