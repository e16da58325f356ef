#pragma once
// A level in the running game: the shell's start scene, the world data, and the game state entered for a
// level of the test tables (tests/level/data laid over a copy of the shipped assets). The stage comes
// later in the game's build, so a stand-in stage that reports itself loaded is put in its place; the
// level windows are plain stand-in templates, so the test makes their calls itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/world/WorldDataManager.h"
#include "engine/GameObject.h"
#include "level/LevelGuideEntry.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/DineAreaManager.h"
#include "level/customer/ai/AICustomer.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/FrameStepper.h"

namespace leveltest {

/// The stage of a level whose stations all arrived.
class TestStage : public StageManager {
    KM_COMPONENT(TestStage)
    /// The station stands on an area of its own (an area without a layout record).
    void AddContent(Content* content) {
        auto area = std::make_shared<AreaBase>(std::nullopt);
        area->SetCookContent(content);
        content->Area = area.get();
        mStageAreaList.push_back(std::move(area));
    }
};

/// A customer whose money-relevant values the test sets.
class TestCustomer : public Customer {
public:
    float patience = 1.0f;
    bool orderEmpty = true;
    bool ordering = true;
    bool hungry = false;
    float GetPatiencePercent() const override { return patience; }
    bool IsHungry() const override { return hungry; }
    bool IsCustomerOrderEmpty() const override { return orderEmpty; }
    bool IsOrderState() const override { return ordering; }
};

class LevelFixture : public gameshell::GameShellFixture {
protected:
    void SetUp() override {
        GameShellFixture::SetUp();
        // Level play without the tutorial unless the test is about guides.
        if (!WithGuides()) guideEntry = LevelGuideEntry::Set(nullptr);
        namespace fs = std::filesystem;
        const fs::path data = KETTLEMOOR_TEST_DATA;
        const auto over = fs::copy_options::overwrite_existing;
        for (const char* table : {"FormLevel.json", "FormTimeline.json"})
            fs::copy_file(data / "Stage1" / table, root / "Settings/Stages/Json/Stage1" / table, over);
        if (WithComboTable())
            fs::copy_file(data / "FormCombo.json", root / "Settings/Common/Json/FormCombo.json", over);
        else
            fs::remove(root / "Settings/Common/Json/FormCombo.json");
        fs::copy(data / "UI", root / "UI", fs::copy_options::recursive | over);
    }
    void TearDown() override {
        LevelManager::mGameController.reset();
        GameShellFixture::TearDown();
        if (guideEntry) LevelGuideEntry::Set(std::move(guideEntry));
    }
    virtual bool WithComboTable() { return true; }
    /// The tutorial's guides run in the level.
    virtual bool WithGuides() { return false; }
    /// The stage's seats; without them no customer comes in and a test drives the counts itself.
    virtual bool WithSeats() { return false; }

    /// Starts the game, enters the game state for the level and runs its preload to InitGame: the
    /// level waits in Init for its goal window (when it has one).
    void EnterLevel(int levelId) {
        StartGame();
        WorldDataManager::Instance()->Init();
        GlobalData* run = DataManager::Current()->GlobalDataAgent();
        run->WorldId = 1;
        run->StageId = 1;
        run->LevelId = levelId;
        Fsm().ChangeState(GameFsmState::Gameing);
        ASSERT_TRUE(TickUntil([] { return LevelManager::Instance() != nullptr; }));
        Tick();  // its scene start: the stage is not there
        engine::GameObject* stageRoot = engine::GameObject::Create("StageRoot");
        stage = stageRoot->AddComponent<TestStage>();
        Level()->StageManagerAgent = stage;
        ASSERT_TRUE(TickUntil([] { return LevelManager::Instance()->CurLevelState() != -1; }));
        if (!WithSeats()) DineAreaManager::Instance()->Init({});
    }
    /// The goal window's close.
    void CloseGoal() { Level()->ChangeLevelState(LevelFsmState::ContentUpgrade); }

    static LevelManager* Level() { return LevelManager::Instance(); }
    static LevelFsmState State() { return Level()->LevelStateManager->CurState; }
    static GameBehaviourController* Controller() { return LevelManager::mGameController.get(); }
    static LevelResult* Result() { return Controller() ? Controller()->GetLevelResult() : nullptr; }
    /// Puts a stand-in customer at the bar of the running level (no tree: it stays until taken away).
    static void SeatAtBar(std::shared_ptr<Customer> customer) {
        auto agent = std::make_shared<AICustomer>(std::move(customer), nullptr);
        agent->State = CustomerState::AtBar;
        Controller()->GetCustomerManager()->mAICustomerList.push_back(std::move(agent));
    }
    static bool IsOpen(const std::string& uiName) {
        Window* window = UIManager::Current()->FindWindow(UIRootType::Window, uiName);
        return window && window->IsActive;
    }
    /// Error lines holding `part`.
    int ErrorLines(std::string_view part) const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos) ++n;
        return n;
    }
    /// A station on a stage object of its own.
    static Content* MakeStation(int id) {
        auto* content = engine::GameObject::Create("Station" + std::to_string(id))->AddComponent<Content>();
        content->Id = id;
        return content;
    }

    TestStage* stage = nullptr;
    testkit::FrameStepper frames;
    std::unique_ptr<LevelGuideEntry> guideEntry;
};

}  // namespace leveltest
