// The level state machine inside a running level: its changes, the ways a level ends, the celebration and
// the settlement.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/audio/AudioManager.h"
#include "app/economy/UpgradeManager.h"
#include "app/event/AddDelayComboCoinEvent.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/LocalData.h"
#include "data/tables/StageData.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/ExtraCustomerQueue.h"
#include "level/food/Food.h"
#include "level/fsm/LevelFsmCelebrate.h"
#include "level/rules/CustomerBill.h"
#include "tests/common/EventCounter.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

class LevelFsmTest : public LevelFixture {};

// ---------------------------------------------------------------- changes

TEST_F(LevelFsmTest, ARepeatedChangeIsRefusedAndNamed) {
    EnterLevel(100101);
    CloseGoal();
    // Entering the level and closing the goal may log too, so the log is emptied to leave just the
    // repeated change. The refusal keeps both the state and the updates going, unlike a change to
    // an unregistered state.
    log.Clear();
    Level()->ChangeLevelState(LevelFsmState::Running);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "状态重复Running"));
    EXPECT_EQ(State(), LevelFsmState::Running);
    EXPECT_TRUE(Level()->LevelStateManager->CanUpdate());
}

TEST_F(LevelFsmTest, AnUnregisteredStateStopsTheUpdates) {
    EnterLevel(100101);
    LevelFsmManager* fsm = Level()->LevelStateManager.get();
    // Closing the goal passes through ContentUpgrade on the way to Running, so removing it here
    // breaks the chain in the middle. CurState still takes the new value, but no state object
    // stands behind it and CanUpdate turns false.
    fsm->UnRegister(LevelFsmState::ContentUpgrade);
    log.Clear();
    CloseGoal();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有此状态：ContentUpgrade"));
    EXPECT_EQ(fsm->CurState, LevelFsmState::ContentUpgrade);
    EXPECT_FALSE(fsm->CanUpdate());
    EXPECT_EQ(fsm->CurrentFsm(), nullptr);
    frames.Seconds(1);
    EXPECT_EQ(fsm->CurState, LevelFsmState::ContentUpgrade) << "nothing moves it any more";

    // The story refuses a second start the same way, naming itself.
    fsm->UnRegister(LevelFsmState::Story);
    // A registered Story moves on to Init inside its own entry, so a second call would not find
    // Story current. Unregistered, it stays the current state and the second call is a true
    // repeat.
    fsm->ChangeStoryState(LevelFsmStory::StoryType::LEVLE_START);
    log.Clear();
    fsm->ChangeStoryState(LevelFsmStory::StoryType::LEVLE_START);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "状态重复：Story"));
}

// The change to Init happens while the change to Story is still under way. What is left of the
// outer change must not overwrite the state or the update flag set by the inner one.
TEST_F(LevelFsmTest, TheStoryEntersInitInsideItsOwnEntryAndThenPlaysTheStageMusic) {
    EnterLevel(100101);
    EXPECT_EQ(State(), LevelFsmState::Init);
    EXPECT_TRUE(Level()->LevelStateManager->CanUpdate());
    EXPECT_NE(Controller(), nullptr);
    EXPECT_EQ(AudioManager::Instance()->BgAudioKey(), Kettlemoor::CommonFormManager::GetStageData(1)->BGM);
}

TEST_F(LevelFsmTest, TheGoalCloseReachesRunningInItsFrameAndWritesBothLists) {
    EnterLevel(100101);
    Content* station = MakeStation(101);
    stage->AddContent(station);
    // One record for a station on the stage and one for a food: the goal close uses up the first
    // and must leave the second for later.
    Kettlemoor::UpgradeManager::Instance()->GetLocalUpgradeItemList().push_back(
        UpgradedItem{UpgradeEnum::Content, 101});
    Kettlemoor::UpgradeManager::Instance()->GetLocalUpgradeItemList().push_back(UpgradedItem{UpgradeEnum::Food, 1101});
    CloseGoal();
    EXPECT_EQ(State(), LevelFsmState::Running);
    // The list is written even when it is empty, as "[]".
    EXPECT_EQ(engine::Prefs::GetString("unlocked_cooker_content"), "[]") << "a station without methods is not new";
    const auto pending = nlohmann::json::parse(engine::Prefs::GetString("upgrade_item_key"));
    ASSERT_EQ(pending.size(), 1u) << pending.dump();
    EXPECT_EQ(pending[0]["TargetId"], 1101) << "the station's record is consumed, the food's stays";
}

TEST_F(LevelFsmTest, AMissingUpgradeEffectCountsAsEnded) {
    // The prefab is removed before the level is entered, so the effect cannot be created. If the
    // failure did not count as an ended effect, the level would wait for an end that never comes
    // and not reach Running.
    std::filesystem::remove(root / "Prefabs/Common/UpgradedEffect.json");
    EnterLevel(100101);
    stage->AddContent(MakeStation(101));
    Kettlemoor::UpgradeManager::Instance()->GetLocalUpgradeItemList().push_back(
        UpgradedItem{UpgradeEnum::Content, 101});
    log.Clear();
    CloseGoal();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "特效实例化失败：UpgradedEffect"));
    EXPECT_EQ(State(), LevelFsmState::Running);
}

TEST_F(LevelFsmTest, AMissingPropsEffectRootCountsAsEnded) {
    std::filesystem::remove(root / "Prefabs/Common/Buff_EffectRoot.json");
    EnterLevel(100101);
    // A prop in use is what makes the goal close ask for the effect root, so the missing prefab is
    // met on this path.
    DataManager::Current()->GlobalDataAgent()->GetLevelExternalPropsInfo()->UseDoubleCoinsProp = true;
    log.Clear();
    CloseGoal();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有获取到实例对象：ConStr.Buff_EffectRoot"));
    EXPECT_EQ(State(), LevelFsmState::Running);
}

TEST_F(LevelFsmTest, AnUnknownModeMakesNoControllerAndTheLevelStaysInInitSayingWhy) {
    // The mode error is logged while the level is being entered, so the log is cleared before
    // EnterLevel and not after it.
    log.Clear();
    EnterLevel(100401);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown level mode 7, LevelId: 100401"));
    EXPECT_EQ(Controller(), nullptr);
    auto stalls = [&] { return ErrorLines("The level stays in Init"); };
    EXPECT_EQ(stalls(), 0);
    frames.Frames(1);
    EXPECT_EQ(stalls(), 1) << "at the first level frame";
    // Frame 1 logged the first line. These 59 bring the count to frame 60, still with one line,
    // and frame 61 adds the second: 1 + 60 = 61.
    frames.Frames(59);
    EXPECT_EQ(stalls(), 1);
    frames.Frames(1);
    EXPECT_EQ(stalls(), 2) << "then once every 60 level frames";
    EXPECT_EQ(State(), LevelFsmState::Init);
}

// ---------------------------------------------------------------- ends

TEST_F(LevelFsmTest, AConditionAndTheLastCustomerInOneFrameGoToTargetFail) {
    EnterLevel(100301);
    CloseGoal();
    // Both departures and the garbage are set up before a single frame runs, so one update sees
    // both ends at once. The broken condition must win over the ordinary end by the last customer.
    Controller()->GetCustomerManager()->OnCustomerBeginLeave();
    Controller()->GetCustomerManager()->OnCustomerBeginLeave();
    Food food(1101);
    Level()->SendGarbage(&food, MakeStation(101));
    frames.Frames(1);
    EXPECT_EQ(State(), LevelFsmState::TargetFail);
}

TEST_F(LevelFsmTest, ComboCoinsPendingWhenTheExtraEndsAreCreditedBeforeTheGoalSummary) {
    EnterLevel(100201);
    LevelResult* result = Result();
    // The game window moves the pending coins into the credited ones on this event.
    IEventHandler<Kettlemoor::AddDelayComboCoinEvent>* credit =
        EventManager::Instance()->AddListening<Kettlemoor::AddDelayComboCoinEvent>(
            [result](Kettlemoor::AddDelayComboCoinEvent&) {
                result->ComboCoinCount += result->DelayComboCoin;
                result->DelayComboCoin = 0;
            });
    CloseGoal();
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    // Three departures use up the customer limit of this level, and with no coins earned the next
    // frame offers the extra customers.
    for (int i = 0; i < 3; ++i) customers->OnCustomerBeginLeave();
    frames.Frames(1);
    ASSERT_TRUE(IsOpen("UIExtraChancePanel"));
    // The test plays the window's part here: it counts the revive first and then changes the
    // state, which also lifts the pause.
    result->ReviveCount += 1;  // the window takes the extra customers
    Level()->ChangeLevelState(LevelFsmState::Extra);
    EXPECT_FALSE(Level()->IsPauseGame());
    EXPECT_FALSE(Level()->IsGameRunning()) << "Extra updates like Running but is not it";

    Level()->CalculateCombo(5, nullptr);  // 0 + 2 + 4 + 6 + 8 = 20, the goal
    // The combo coins are only pending at this point. They move to ComboCoinCount when the credit
    // event is sent, which has to happen before GoalEnd sums up the result.
    EXPECT_EQ(result->DelayComboCoin, 20);
    // The extra's customers have come (the stage has no seats, so the test takes them off the queue)
    // and the last of them begins to leave.
    while (!customers->mExtraCustomerQueue->IsEmpty()) customers->mExtraCustomerQueue->Dequeue();
    customers->OnCustomerBeginLeave();
    frames.Frames(3);  // CheckExtra and ForceLeave, Checkout, GoalEnd
    EXPECT_EQ(result->ComboCoinCount, 20);
    EXPECT_EQ(State(), LevelFsmState::GoalEnd) << "the goal is reached: no second offer";
    EXPECT_TRUE(result->IsSuccess());
    // The listener holds a raw pointer to this level's result while the event manager is a
    // singleton, so it must be removed before the test ends.
    EventManager::Instance()->RemoveListening<Kettlemoor::AddDelayComboCoinEvent>(credit);
}

// One way for a level to run out, and whether the extra window should open then. billInFlight is
// money on a bill still on its way, expectedAtBar the price of a seated customer's order; zero
// leaves that bill or customer out. The goal is 20 in both levels used.
struct CheckExtraCase {
    const char* name;
    int levelId;
    bool propsOpen;
    int billInFlight;
    int expectedAtBar;
    bool offered;
};

class CheckExtraTest : public LevelFixture, public ::testing::WithParamInterface<CheckExtraCase> {};

TEST_P(CheckExtraTest, OffersTheWindowOnlyWhenNothingElseReachesTheGoal) {
    const CheckExtraCase& c = GetParam();
    if (!c.propsOpen) {
        // The extra props open only from a later level point of the stage.
        const auto file = root / "Settings/Common/Json/FormProp.json";
        // The temporary input stream closes at the end of this statement, before the same file is
        // opened for writing below. The edit also has to come before EnterLevel, so that the level
        // runs with the changed rows.
        nlohmann::json props = nlohmann::json::parse(std::ifstream(file));
        // Rows 11 and 12 now open at 100501, which lies beyond both levels of the cases, 100101
        // and 100201.
        for (auto& row : props["DataList"])
            if (row["Id"] == 11 || row["Id"] == 12) row["OpenLevelId"] = 100501;
        std::ofstream(file) << props.dump();
    }
    EnterLevel(c.levelId);
    CloseGoal();
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    auto customer = std::make_shared<TestCustomer>();
    customer->FoodPriceTotal = c.expectedAtBar;
    customer->orderEmpty = false;
    // Cases without an estimate keep the bar empty, so nothing but the bill or the closed prop can
    // decide them.
    if (c.expectedAtBar > 0) SeatAtBar(customer);
    if (c.billInFlight > 0) {
        auto bill = std::make_shared<CustomerBill>(GoalMode::Coin, nullptr, 0);
        bill->ShowPayItem(customer.get(), c.billInFlight);
        Level()->AddBill(bill);
    }
    // A count level ends once as many customers as its limit have begun to leave, and one frame is
    // enough to notice it. A timed level ends by its clock, so it runs 0.1 s past the limit.
    if (Result()->Mode == GameMode::CountLimit) {
        for (int i = 0; i < Result()->CountLimit; ++i) customers->OnCustomerBeginLeave();
        frames.Frames(1);
    } else {
        frames.Seconds(Result()->TimeLimit + 0.1);
    }
    EXPECT_EQ(IsOpen("UIExtraChancePanel"), c.offered);
    if (c.offered) {
        EXPECT_EQ(State(), LevelFsmState::CheckExtra);
        EXPECT_TRUE(Level()->IsPauseGame());
    } else {
        // Without an offer the level must have moved on to its ending. Which ending state it has
        // reached is left open, since that differs between the cases.
        EXPECT_NE(State(), LevelFsmState::CheckExtra);
        EXPECT_NE(State(), LevelFsmState::Running);
    }
}

// The money cases come in pairs around the goal of 20: exactly 20 reaches it and suppresses the
// offer, 19 falls one short and brings it. In the first two cases the goal is missed as well, but
// the closed prop prevents the offer.
INSTANTIATE_TEST_SUITE_P(Ends, CheckExtraTest,
                         ::testing::Values(CheckExtraCase{"CountPropNotOpen", 100201, false, 0, 0, false},
                                           CheckExtraCase{"TimePropNotOpen", 100101, false, 0, 0, false},
                                           CheckExtraCase{"CountFlyingBillsReach", 100201, true, 20, 0, false},
                                           CheckExtraCase{"CountShort", 100201, true, 19, 0, true},
                                           CheckExtraCase{"TimeEstimateAtBarReaches", 100101, true, 0, 20, false},
                                           CheckExtraCase{"TimeEstimateShort", 100101, true, 0, 19, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFsmTest, ForceLeaveReportsCustomersStillThereAfterTenSeconds) {
    EnterLevel(100101);
    CloseGoal();
    auto customer = std::make_shared<TestCustomer>();
    customer->ordering = false;  // expected to pay nothing: the level goes straight to ForceLeave
    SeatAtBar(customer);
    Result()->CoinCount = 20;  // the goal is reached: no extra time is offered
    frames.Seconds(90.1);
    ASSERT_EQ(State(), LevelFsmState::ForceLeave);
    auto reports = [&] { return ErrorLines("ForceLeave still waits after 10 s: 1 customers"); };
    frames.Seconds(9.8);  // ForceLeave began a few frames before the clock check above
    EXPECT_EQ(reports(), 0);
    // 9.8 + 0.2 s, together with the few frames before, carries the wait past ten seconds and
    // brings the first report. Another follows 60 frames later.
    frames.Seconds(0.2);
    EXPECT_EQ(reports(), 1);
    frames.Frames(60);
    EXPECT_EQ(reports(), 2);
    // ForceLeave waits for the customer list to become empty, not for a time, so clearing the list
    // lets the level go on.
    Controller()->GetCustomerManager()->mAICustomerList.clear();
    frames.Frames(2);
    EXPECT_EQ(State(), LevelFsmState::GoalEnd);
}

TEST_F(LevelFsmTest, CelebrateLeavesOnItsSixtyFourthUpdateAtASixtyFourthOfASecond) {
    EnterLevel(100101);
    // A step of 1/64 is exact in binary, so the steps add up without rounding: 63 of them make
    // 0.984375 s and the 64th makes exactly 1 s. With 1/60 the sum could miss the second by a
    // rounding error and shift the frame.
    frames.SetStep(1.0f / 64);
    Level()->ChangeLevelState(LevelFsmState::Celebrate);
    frames.Frames(63);
    EXPECT_EQ(State(), LevelFsmState::Celebrate);
    frames.Frames(1);
    EXPECT_EQ(State(), LevelFsmState::Settlement);
}

TEST_F(LevelFsmTest, SettlementWithoutAnInterstitialOpensTheWindowInItsFrame) {
    EnterLevel(100101);
    // No frame runs between the change and the check: with no interstitial loaded, the window
    // opens inside the change itself. It is the fail window because nothing was earned.
    Level()->ChangeLevelState(LevelFsmState::Settlement);
    EXPECT_TRUE(IsOpen("UIGameFailPanel"));
    EXPECT_EQ(host.CallCount("showInterstitialAd"), 0u);
}

TEST_F(LevelFsmTest, ASilentHostsInterstitialTimesOutOnceAfterThirtyRealSeconds) {
    host.SetBoolResult("isInterstitialLoaded", true);
    EnterLevel(100101);
    // At double speed game time would pass 30 s after only 15 real seconds, so a window still
    // closed after 29.9 s shows which clock is used.
    engine::Time::SetTimeScale(2.0f);  // the wait is real time, not game time
    Level()->ChangeLevelState(LevelFsmState::Settlement);
    EXPECT_EQ(host.CallCount("showInterstitialAd"), 1u);
    EXPECT_FALSE(IsOpen("UIGameFailPanel"));
    frames.Seconds(29.9);
    EXPECT_FALSE(IsOpen("UIGameFailPanel"));
    frames.Seconds(0.2);
    // The scale is static and outlives this level, so it is put back as soon as the timing part is
    // over.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(IsOpen("UIGameFailPanel"));
    // Closing the window first makes a second opening visible: if the late message were handled
    // again, the window would be open once more.
    UIManager::Current()->CloseWindow(UIRootType::Window, "UIGameFailPanel");
    host.SendMessage("InterstitialClose");  // the host speaks up late
    frames.Frames(2);
    EXPECT_FALSE(IsOpen("UIGameFailPanel")) << "the close is handled once";
}

}  // namespace
}  // namespace leveltest
