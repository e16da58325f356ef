#pragma once
// The whole game, headless, on a data folder of its own: made fresh for each test and removed after it,
// so a test sees a new player's start unless it writes a save first.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/fsm/GameFsmManager.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "level/LevelGuideEntry.h"
#include "tests/app/GameShellFixture.h"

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

    std::filesystem::path dataDir;
    std::unique_ptr<LevelGuideEntry> guideEntry;
};

}  // namespace playtest
