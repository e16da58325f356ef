// Whole level runs in the game, headless at a fixed step: the level windows are stand-ins, so the test
// makes their calls (the goal's close, the extra chance's decline, the goal summary's close).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/event/AddDelayComboCoinEvent.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/Engine.h"
#include "engine/twod/Renderer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/food/Food.h"
#include "level/rules/CustomerBill.h"
#include "level/window/UIFailureCondition.h"
#include "tests/common/EventCounter.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

class LevelRunTest : public LevelFixture {
protected:
    /// The states seen at the end of each frame, each run of equal states once.
    std::vector<LevelFsmState> StepRecording(int count) {
        std::vector<LevelFsmState> seen;
        for (int i = 0; i < count; ++i) {
            frames.Frames(1);
            if (seen.empty() || seen.back() != State()) seen.push_back(State());
        }
        return seen;
    }
    /// The extra-chance window declined, as that window does it.
    void DeclineExtraChance() {
        Level()->ResumeGame();
        Controller()->CustomerPause(false);
        Controller()->TimelinePause();
        Level()->ChangeLevelState(LevelFsmState::GoalEnd);
    }
    /// The goal summary closed, then its second of celebration.
    void CloseGoalEndAndCelebrate() {
        Level()->ChangeLevelState(LevelFsmState::Celebrate);
        frames.Frames(59);
        EXPECT_EQ(State(), LevelFsmState::Celebrate);
        frames.Frames(2);
        EXPECT_EQ(State(), LevelFsmState::Settlement);
    }
    static int EnterCount(int levelId) {
        StageLocalData* stageRecord = DataManager::CurrentLocalData()->StageLocalDataManagerAgent()->GetData(1, false);
        return stageRecord ? stageRecord->GetLevelLocalData(levelId).EnterLevelCount() : 0;
    }
};

TEST_F(LevelRunTest, ATimeLimitLevelGoesThroughEveryStateToTheWinWindow) {
    EnterLevel(100101);
    EXPECT_TRUE(IsOpen("UIGamePanel"));
    EXPECT_TRUE(IsOpen("UIGoalPanel"));
    EXPECT_EQ(Result()->Mode, GameMode::TimeLimit);
    EXPECT_EQ(Result()->TimeLimit, 90);
    EXPECT_EQ(DataManager::Current()->GlobalDataAgent()->LastEnterLevelId, 100101);
    EXPECT_EQ(EnterCount(100101), 1);

    EXPECT_EQ(StepRecording(30), std::vector<LevelFsmState>{LevelFsmState::Init}) << "waits for the goal window";
    CloseGoal();
    EXPECT_EQ(State(), LevelFsmState::Running) << "no upgrades and no props: Running in the same frame";

    // A checkout's coin bill flies to the game window's goal display and lands 1.5 s later.
    TestCustomer customer;
    auto bill = std::make_shared<CustomerBill>(GoalMode::Coin, nullptr, 0);
    bill->ShowPayItem(&customer, 20);
    Level()->AddBill(bill);
    EXPECT_EQ(Level()->GetRemainBillScores(), 20);
    frames.Seconds(1.4);
    EXPECT_EQ(Result()->CoinCount, 0);
    frames.Seconds(0.2);
    EXPECT_EQ(Result()->CoinCount, 20);
    EXPECT_TRUE(Level()->IsAllBillClaimed());

    testkit::EventCounter<Kettlemoor::AddDelayComboCoinEvent> delayed;
    EXPECT_EQ(StepRecording(frames.FramesIn(88.3)), std::vector<LevelFsmState>{LevelFsmState::Running});
    // Past 90 s of level clock: CheckExtra sends the customers away at once (the goal is reached), then
    // every customer has left and every bill has landed, one frame each.
    EXPECT_EQ(StepRecording(frames.FramesIn(0.2)),
              (std::vector<LevelFsmState>{LevelFsmState::Running, LevelFsmState::ForceLeave, LevelFsmState::Checkout,
                                          LevelFsmState::GoalEnd}));
    EXPECT_EQ(delayed.count, 1) << "leaving Running credits the pending combo coins";
    EXPECT_TRUE(IsOpen("UIGoalEndPanel"));
    EXPECT_TRUE(Result()->IsSuccess());

    CloseGoalEndAndCelebrate();
    EXPECT_TRUE(IsOpen("UIGameWinPanel")) << "no interstitial ready: the win window opens at once";
    EXPECT_FALSE(IsOpen("UIGameFailPanel"));
    EXPECT_EQ(host.CallCount("showInterstitialAd"), 0u);
}

TEST_F(LevelRunTest, ACountLimitLevelEndsWhenItsLastCustomerBeginsToLeave) {
    EnterLevel(100201);
    EXPECT_EQ(Result()->CountLimit, 3);
    CloseGoal();
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    customers->OnCustomerBeginLeave();
    customers->OnCustomerBeginLeave();
    frames.Seconds(5);
    EXPECT_EQ(State(), LevelFsmState::Running);
    customers->OnCustomerBeginLeave();
    frames.Frames(1);
    // The goal is far off and extra customers are on offer: the level pauses for the window.
    EXPECT_EQ(State(), LevelFsmState::CheckExtra);
    EXPECT_TRUE(IsOpen("UIExtraChancePanel"));
    EXPECT_TRUE(Level()->IsPauseGame());
    EXPECT_TRUE(customers->IsTimelinePaused());
    EXPECT_FALSE(Level()->IsFingerGestureEnable);

    DeclineExtraChance();
    EXPECT_EQ(State(), LevelFsmState::GoalEnd);
    EXPECT_TRUE(customers->IsAIPaused()) << "a lost level freezes its customers";
    CloseGoalEndAndCelebrate();
    EXPECT_TRUE(IsOpen("UIGameFailPanel"));
}

TEST_F(LevelRunTest, AFiredConditionShowsItsStationThenEndsInTheFailWindow) {
    EnterLevel(100301);
    CloseGoal();
    Content* station = MakeStation(101);
    Food food(1101);
    Level()->SendGarbage(&food, station);
    frames.Frames(1);
    EXPECT_EQ(State(), LevelFsmState::TargetFail);
    EXPECT_TRUE(Level()->IsPauseGame());
    auto* group = station->GetComponent<engine::SortingGroup>();
    ASSERT_NE(group, nullptr) << "the station is lifted over the windows";
    EXPECT_EQ(group->sortingLayerName, "UI");
    EXPECT_TRUE(group->sortAtRoot);
    ASSERT_TRUE(IsOpen("UIFailureConditionPanel"));

    frames.Seconds(1);
    EXPECT_EQ(State(), LevelFsmState::TargetFail) << "paused: only the window moves it on";
    auto* window = dynamic_cast<UIFailureCondition*>(
        UIManager::Current()->FindWindow(UIRootType::Window, "UIFailureConditionPanel"));
    window->ShowOver();
    EXPECT_FALSE(IsOpen("UIFailureConditionPanel"));
    frames.Frames(1);  // the added sorting group goes with the end of the show
    EXPECT_EQ(station->GetComponent<engine::SortingGroup>(), nullptr);
    EXPECT_TRUE(IsOpen("UIExtraChancePanel")) << "the try-again prop is on offer";

    DeclineExtraChance();
    EXPECT_EQ(State(), LevelFsmState::GoalEnd);
    EXPECT_FALSE(Result()->IsSuccess());
    CloseGoalEndAndCelebrate();
    EXPECT_TRUE(IsOpen("UIGameFailPanel"));
}

TEST_F(LevelRunTest, WithoutItsWindowsALevelStillRunsToItsEndAndLeavesForTheMap) {
    // None of the level's windows can be made: each wait goes on as that window's close would.
    for (const char* panel : {"UIGoalPanel", "UIGoalEndPanel", "UIGameWinPanel"})
        std::filesystem::remove(root / "UI/Panel" / (std::string(panel) + ".json"));
    log.Clear();
    EnterLevel(100101);
    EXPECT_EQ(State(), LevelFsmState::Running) << "no goal window: on from Init at once";
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "UIGoalPanel could not be opened"));
    Result()->CoinCount = 20;
    frames.Seconds(90.1);
    EXPECT_EQ(State(), LevelFsmState::Celebrate) << "no goal summary: straight to the celebration";
    frames.Seconds(1.0);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene) << "no win window: back to the map";
    EXPECT_EQ(DataManager::Current()->GlobalDataAgent()->WorldId, 1);
}

TEST_F(LevelRunTest, ARevivedConditionCanFireAgain) {
    EnterLevel(100301);
    CloseGoal();
    Food food(1101);
    Content* station = MakeStation(101);
    Level()->SendGarbage(&food, station);
    frames.Frames(1);
    ASSERT_EQ(State(), LevelFsmState::TargetFail);
    // The station goes while the condition is on show (the scene is being left): nothing touches it.
    engine::DestroyImmediate(station->gameObject());
    dynamic_cast<UIFailureCondition*>(UIManager::Current()->FindWindow(UIRootType::Window, "UIFailureConditionPanel"))
        ->ShowOver();
    ASSERT_TRUE(IsOpen("UIExtraChancePanel"));
    testkit::EventCounter<Kettlemoor::AddDelayComboCoinEvent> delayed;
    Result()->ReviveCount += 1;  // the window's try-again
    Level()->ChangeLevelState(LevelFsmState::Revive);
    EXPECT_FALSE(Level()->IsPauseGame());
    EXPECT_TRUE(Level()->IsFingerGestureEnable);
    EXPECT_EQ(Result()->GabageFoodCount, 0);
    EXPECT_FALSE(Result()->GabageFoodContent);
    frames.Seconds(1);
    EXPECT_EQ(State(), LevelFsmState::Revive);
    Level()->SendGarbage(&food, MakeStation(102));
    frames.Frames(1);
    EXPECT_EQ(State(), LevelFsmState::TargetFail) << "the same condition fires again";
    EXPECT_EQ(delayed.count, 1) << "leaving Revive credits the pending combo coins";
}

}  // namespace
}  // namespace leveltest
