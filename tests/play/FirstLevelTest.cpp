// A new player's first level from start to end, headless at a fixed step: fresh data folder, seeded
// random, login and the automatic entry into the level; then a scripted player cooks a burger for each
// customer and taps its plate, or taps nothing at all. The level windows are plain stand-ins, so the
// test makes their calls (the extra chance declined, the goal summary closed).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/twod/Camera.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethod.h"
#include "level/cooking/CookingMethodDish.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/ai/AICustomer.h"
#include "level/food/Food.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/station/ContentGroup.h"
#include "tests/app/GameShellFixture.h"
#include "tests/play/FreshFolderGame.h"

namespace {

using State = CookingMethodStateType;
using engine::Input;
using engine::TouchPhase;

class FirstLevelTest : public playtest::FreshFolderGame {
protected:
    void SetUp() override {
        FreshFolderGame::SetUp();
        engine::Random::InitState(20261229);
    }

    /// Login, the automatic entry into the first level, and the goal window's close.
    void EnterFirstLevel() {
        StartGame();
        CloseAppOpenAd();
        ASSERT_TRUE(TickUntil(
            [] {
                LevelManager* level = LevelManager::Instance();
                return level && level->CurLevelState() == static_cast<int>(LevelFsmState::Init);
            },
            900));
        ASSERT_EQ(LevelManager::LevelId, 100101);
        stage = Level()->StageManagerAgent.Get();
        ASSERT_TRUE(stage && stage->IsStageLoaded());
        // The goal window flies its icons to the HUD and closes by itself; its mask covers the stage till then.
        ASSERT_TRUE(TickUntil([] { return LevelManager::Instance()->IsGameRunning(); }, 300));
    }

    static LevelManager* Level() { return LevelManager::Instance(); }
    static LevelFsmState LevelState() { return Level()->LevelStateManager->CurState; }
    static LevelResult* Result() { return LevelManager::mGameController->GetLevelResult(); }
    static CustomerManagerBase* Customers() { return LevelManager::mGameController->GetCustomerManager(); }
    Content* Station(int areaId) const { return stage->GetArea(areaId)->CookContent(); }
    CookingMethod* Grill() const { return dynamic_cast<CookingMethod*>(Station(102)->CookingMethodList.at(0).get()); }
    std::vector<Content*> Plates() const {
        std::vector<Content*> plates;
        for (const auto& plate : dynamic_cast<ContentGroup*>(Station(103))->OpenContents())
            plates.push_back(plate.Get());
        return plates;
    }
    static FoodPtr PlateFood(Content* plate) {
        auto* dish = dynamic_cast<CookingMethodDish*>(plate->CookingMethodList.at(0).get());
        return dish ? dish->CurFood : nullptr;
    }
    void TapStation(Content* station) {
        const engine::Vector3 s = stage->GameCamera->WorldToScreenPoint(station->transform()->position());
        Input::InjectTouch(0, TouchPhase::Began, {s.x, s.y});
        Tick();
        Input::InjectTouch(0, TouchPhase::Ended, {s.x, s.y});
        Tick();
    }
    /// Customers seen on stage, each once (held, so none is mistaken for a later one).
    void NoteCustomers() {
        for (const auto& agent : Customers()->mAICustomerList) seen.insert(agent->CustomerAgent);
    }
    std::shared_ptr<Customer> Held(const Customer* customer) const {
        for (const auto& c : seen)
            if (c.get() == customer) return c;
        return nullptr;
    }

    /// One step of the scripted player: serve a waiting customer from a plate, else take a burger off
    /// the grill, else put a patty on an idle grill while someone is still to be served.
    void PlayerStep() {
        NoteCustomers();
        for (Content* plate : Plates()) {
            FoodPtr burger = PlateFood(plate);
            Customer* customer = burger ? Level()->GetCustomerServed(burger.get()) : nullptr;
            if (!customer) continue;
            served.push_back(Held(customer));
            TapStation(plate);
            return;
        }
        if (Grill()->GetCurrentStateType() == State::Done) {
            TapStation(Station(102));
            return;
        }
        const bool plateFree = PlateFood(Plates()[0]) == nullptr || PlateFood(Plates()[1]) == nullptr;
        if (Grill()->GetCurrentStateType() == State::Idle && plateFree && cooked < 3) {
            TapStation(Station(101));
            ++cooked;
            return;
        }
        Tick();
    }

    /// The level's end as the stand-in windows need it: the extra chance declined when offered, then the
    /// goal summary closed; answers at the win or fail window.
    void RunToTheEndWindows() {
        ASSERT_TRUE(TickUntil(
            [] { return LevelState() == LevelFsmState::GoalEnd || LevelState() == LevelFsmState::CheckExtra; },
            60 * 20));
        if (LevelState() == LevelFsmState::CheckExtra) {
            Level()->ResumeGame();
            LevelManager::mGameController->CustomerPause(false);
            LevelManager::mGameController->TimelinePause();
            Level()->ChangeLevelState(LevelFsmState::GoalEnd);
        }
        ASSERT_EQ(LevelState(), LevelFsmState::GoalEnd);
        Level()->ChangeLevelState(LevelFsmState::Celebrate);
        ASSERT_TRUE(TickUntil([] { return LevelState() == LevelFsmState::Settlement; }, 120));
        Tick(2);
    }
    static bool IsOpen(const std::string& uiName) {
        Window* window = UIManager::Current()->FindWindow(UIRootType::Window, uiName);
        return window && window->IsActive;
    }

    StageManager* stage = nullptr;
    std::set<std::shared_ptr<Customer>> seen;
    std::vector<std::shared_ptr<Customer>> served;
    int cooked = 0;
};

TEST_F(FirstLevelTest, ServingEveryBurgerWinsWithThePricesAndTheirPatienceBonuses) {
    EnterFirstLevel();
    std::vector<float> arrivals;
    int expectedCoins = 0;
    std::set<const Customer*> paid;
    for (int frame = 0; frame < 60 * 90 && Level()->IsGameRunning(); ++frame) {
        const size_t before = seen.size();
        PlayerStep();
        if (seen.size() > before) arrivals.push_back(Customers()->ElapsedTime());
        // A served customer pays the price and the bonus of the patience it had left.
        for (const auto& customer : served) {
            if (!customer || !customer->IsCustomerOrderEmpty() || !paid.insert(customer.get()).second) continue;
            expectedCoins += customer->FoodPriceTotal +
                             static_cast<int>(std::nearbyint(customer->PatienceRewardFactor *
                                                             static_cast<float>(customer->FoodPriceTotal) *
                                                             customer->GetPatiencePercent()));
        }
    }
    ASSERT_EQ(arrivals.size(), 3u);
    // Seen by the player between its steps (a tap takes two frames).
    EXPECT_NEAR(arrivals[0], 1.0f, 0.04f);
    EXPECT_NEAR(arrivals[1], 5.5f, 0.04f);
    EXPECT_NEAR(arrivals[2], 10.4f, 0.04f);
    EXPECT_EQ(served.size(), 3u);
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_EQ(Result()->UnHappyCount, 0);
    RunToTheEndWindows();
    EXPECT_EQ(Result()->CoinCount, expectedCoins);
    EXPECT_GE(expectedCoins, 3 * 13) << "each paid most of its bonus";
    EXPECT_TRUE(Result()->IsSuccess());
    EXPECT_TRUE(IsOpen("UIGameWinPanel"));
    EXPECT_FALSE(IsOpen("UIGameFailPanel"));
    EXPECT_TRUE(Customers() == nullptr || Customers()->IsAllCustomerLeaved()) << "nobody left at the bar";
}

TEST_F(FirstLevelTest, WithoutATapThreeCustomersLeaveUnservedAndTheLevelIsLost) {
    EnterFirstLevel();
    for (int frame = 0; frame < 60 * 60 && Level()->IsGameRunning(); ++frame) {
        NoteCustomers();
        Tick();
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Result()->UnHappyCount, 3);
    EXPECT_EQ(Result()->CoinCount, 0);
    RunToTheEndWindows();
    EXPECT_FALSE(Result()->IsSuccess());
    EXPECT_TRUE(IsOpen("UIGameFailPanel"));
}

}  // namespace
