// The level manager in a running level: combo, garbage, pause, restart, abandon and the exit, and its
// effect lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/event/RefreshComboEvent.h"
#include "app/fsm/GameFsmManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/food/Food.h"
#include "level/hud/BillEffectItem.h"
#include "level/rules/CustomerBill.h"
#include "tests/common/EventCounter.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

// Run brings a level as far as its Running state. Tests that need to act while the level still
// waits in Init call EnterLevel and CloseGoal themselves.
class LevelManagerTest : public LevelFixture {
protected:
    void Run(int levelId = 100101) {
        EnterLevel(levelId);
        CloseGoal();
        ASSERT_EQ(State(), LevelFsmState::Running);
    }
    // Returns -1 when the stage has no record at all, which keeps that case apart from a record
    // whose result is 0.
    static int SavedResult(int levelId) {
        StageLocalData* record = DataManager::CurrentLocalData()->StageLocalDataManagerAgent()->GetData(1, false);
        return record ? record->GetLevelLocalData(levelId).ResultValue() : -1;
    }
};

/// A food of a given price.
class PricedFood : public Food {
public:
    // The price is given by the test, so the amounts expected from it do not depend on a row of
    // the food table.
    explicit PricedFood(int price) : Food(1101), price_(price) {}
    int GetPrice() const override { return price_; }

private:
    int price_;
};

// ---------------------------------------------------------------- combo

TEST_F(LevelManagerTest, ComboWrapsAtItsMaximumAndPaysEachRow) {
    Run();
    testkit::EventCounter<Kettlemoor::RefreshComboEvent> combos;
    LevelManager* level = Level();
    // The maximum comes from the combo table that the fixture lays over the assets; the levels
    // used below rely on it.
    EXPECT_EQ(level->mMaxCombo, 5);

    // Level and row are set together, as if five serves had been made. The next serve goes past
    // the maximum of 5 and starts again at level 1.
    level->ComboLevel = 5;
    level->CurComboData = Kettlemoor::CommonFormManager::GetComboData(5);
    level->CalculateCombo(1, nullptr);
    EXPECT_EQ(level->ComboLevel, 1);
    ASSERT_TRUE(combos.last);
    EXPECT_TRUE(combos.last->AddComboCoinImmediately);

    // From 3 the serve reaches 4, which is still within the maximum, so the event must not ask for
    // immediate credit.
    level->ComboLevel = 3;
    level->CalculateCombo(1, nullptr);
    EXPECT_FALSE(combos.last->AddComboCoinImmediately) << "no wrap, no immediate credit";

    // From level 4, two foods at once: level 5 (8 coins), then level 1 (none).
    // The wrap has the game window credit the pending coins at once.
    level->ComboLevel = 4;
    // The serves above may have left coins behind; both counts start at zero so that the sums
    // below belong to this call alone.
    Result()->DelayComboCoin = 0;
    Result()->ComboCoinCount = 0;
    level->CalculateCombo(2, nullptr);
    EXPECT_EQ(level->ComboLevel, 1);
    EXPECT_EQ(Result()->ComboCoinCount, 8);
    EXPECT_EQ(Result()->DelayComboCoin, 0);
    EXPECT_TRUE(combos.last->AddComboCoinImmediately);

    // The same two serves as before, now with the prop in use: the 8 coins of level 5 become 16,
    // and level 1 still adds none.
    DataManager::Current()->GlobalDataAgent()->GetLevelExternalPropsInfo()->UseDoubleCoinsProp = true;
    level->ComboLevel = 4;
    Result()->DelayComboCoin = 0;
    Result()->ComboCoinCount = 0;
    level->CalculateCombo(2, nullptr);
    EXPECT_EQ(Result()->ComboCoinCount, 16) << "doubled with the double-coins prop";
}

TEST_F(LevelManagerTest, AComboIsLiveAtExactlyItsTimeAndStaleAFrameLater) {
    Run();
    // A step of 1/64 is exact in binary, so 32 of them add up to exactly 0.5. With 1/60 the
    // rounding of the sum could fall on either side of the limit that this test checks.
    frames.SetStep(1.0f / 64);
    for (int extraFrames : {0, 1}) {
        SCOPED_TRACE(extraFrames);
        Level()->ComboLevel = 0;
        Level()->CalculateCombo(2, nullptr);  // level 2, whose row lasts 0.5 s
        ASSERT_EQ(Level()->ComboLevel, 2);
        // 32 frames end at 0.5 s, the last moment the combo is live; 33 end at 0.515625 s, when it
        // is stale.
        frames.Frames(32 + extraFrames);
        EXPECT_FLOAT_EQ(Level()->ComboTime, 0.5f + extraFrames / 64.0f);
        Level()->CalculateCombo(1, nullptr);
        // A live combo goes on from level 2 to 3, while a stale one starts over and the serve
        // makes it level 1.
        EXPECT_EQ(Level()->ComboLevel, extraFrames == 0 ? 3 : 1);
    }
}

/// A window that counts its ticks.
class TickCountingWindow : public Window {
public:
    void OnUpdate() override { ++ticks; }
    int ticks = 0;
};

TEST_F(LevelManagerTest, PauseStopsTheClockTheComboTheWindowsAndTheTapQueue) {
    // Run is not used here because the window has to be open while the level is still in Init, to
    // show that it gets no ticks there.
    EnterLevel(100101);
    UIManager::Current()->Register<TickCountingWindow>(UIRootType::Window, "UITickCounter");
    auto* counter =
        dynamic_cast<TickCountingWindow*>(UIManager::Current()->OpenWindow(UIRootType::Window, "UITickCounter"));
    ASSERT_NE(counter, nullptr);
    frames.Frames(10);
    EXPECT_EQ(counter->ticks, 0) << "only the running states tick the windows";
    CloseGoal();
    frames.Frames(10);
    EXPECT_EQ(counter->ticks, 10);
    // Starts a combo, so that its time is moving before the pause and a stopped value means
    // something.
    Level()->CalculateCombo(1, nullptr);
    frames.Seconds(1);
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    const float clock = customers->ElapsedTime();
    const float combo = Level()->ComboTime;
    // Guards the checks below: a clock that never ran would pass them too.
    EXPECT_GT(clock, 0.9f);
    Level()->PauseGame();
    EXPECT_TRUE(Level()->TaskManagement->IsPause());
    EXPECT_TRUE(customers->IsCustomerPaused());
    const int ticks = counter->ticks;
    frames.Seconds(2);
    // Compared exactly on purpose, as a paused clock may not gain even a fraction of a frame.
    EXPECT_EQ(customers->ElapsedTime(), clock);
    EXPECT_EQ(Level()->ComboTime, combo);
    EXPECT_EQ(counter->ticks, ticks);
    Level()->ResumeGame();
    frames.Seconds(1);
    // The second is a sum of frame steps, hence the small tolerance. The two paused seconds must
    // not show up in it.
    EXPECT_NEAR(customers->ElapsedTime(), clock + 1.0f, 1e-3f) << "resumed where it stood";
    EXPECT_FALSE(Level()->TaskManagement->IsPause());
}

// SetUp asks this override and then removes FormCombo.json from the test's assets, so the tables
// are loaded without any combo rows.
class NoComboTableTest : public LevelManagerTest {
    bool WithComboTable() override { return false; }
};

TEST_F(NoComboTableTest, EveryServeWrapsToLevelOneAndLogsTheMissingRow) {
    Run();
    // With no rows the maximum is 0, so the first serve is already past it and wraps to level 1,
    // for which there is no row either.
    EXPECT_EQ(Level()->mMaxCombo, 0);
    // Emptied so that the error found below can only come from this serve and not from loading the
    // tables.
    log.Clear();
    Level()->CalculateCombo(1, nullptr);
    EXPECT_EQ(Level()->ComboLevel, 1);
    // The comma in the message is a full-width one and has to match the logged text as it is.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Combo Data is Null，ComboLevel = 1"));
    EXPECT_EQ(Result()->DelayComboCoin, 0);
}

// ---------------------------------------------------------------- garbage

struct GarbageCase {
    int price;
    int coinsBefore;
    int coinsAfter;
};

class GarbageTest : public LevelManagerTest, public ::testing::WithParamInterface<GarbageCase> {};

// The penalty is half the price, with a tie rounded to the even neighbour, and the coins stop at
// zero. Price 5 costs 2 and leaves 8 of 10; price 7 costs 4 and leaves 6; price 8 costs 4, but
// only 3 are there to take.
TEST_P(GarbageTest, ThePenaltyIsHalvedToTheEvenAndNeverTakesCoinsBelowZero) {
    Run(100301);
    const GarbageCase& c = GetParam();
    Result()->CoinCount = c.coinsBefore;
    Content* station = MakeStation(102);
    PricedFood food(c.price);
    Level()->SendGarbage(&food, station);
    EXPECT_EQ(Result()->CoinCount, c.coinsAfter);
    EXPECT_EQ(Result()->GabageFoodCount, 1);
    EXPECT_EQ(Result()->GabageFoodContent.Get(), station);
}

// The test names are made from the price alone, so each case needs a price of its own.
INSTANTIATE_TEST_SUITE_P(Penalties, GarbageTest,
                         ::testing::Values(GarbageCase{5, 10, 8},  // 2.5 -> 2
                                           GarbageCase{7, 10, 6},  // 3.5 -> 4
                                           GarbageCase{8, 3, 0}),  // 4 from 3
                         [](const auto& info) { return "Price" + std::to_string(info.param.price); });

// ---------------------------------------------------------------- restart, abandon, exit

TEST_F(LevelManagerTest, RestartRebuildsTheControllerTheBillsAndTheCombo) {
    Run();
    // The shared pointer keeps the old result alive through the restart. Were it freed, the new
    // one could land at the same address and the comparison below would fail by chance.
    const std::shared_ptr<LevelResult> before = Controller()->GetLevelResultShared();
    // The combo, a bill in flight and the pause are all set up first, so that each has something
    // for the restart to undo.
    Level()->CalculateCombo(3, nullptr);
    TestCustomer customer;
    auto bill = std::make_shared<CustomerBill>(GoalMode::Coin, nullptr, 0);
    bill->ShowPayItem(&customer, 10);
    Level()->AddBill(bill);
    Level()->PauseGame();
    Level()->RestartGame();
    EXPECT_EQ(State(), LevelFsmState::Init);
    EXPECT_NE(Controller(), nullptr);
    EXPECT_NE(Result(), before.get()) << "a new controller with a new sheet";
    EXPECT_TRUE(Level()->IsAllBillClaimed());
    EXPECT_TRUE(Level()->mUnRecycleBillEffectList.empty());
    EXPECT_EQ(Level()->ComboLevel, 0);
    EXPECT_EQ(Level()->CurComboData, nullptr);
    EXPECT_FALSE(Level()->IsPauseGame());
    // Time enough for a leftover effect of the old bill to land; its 10 coins would then show in
    // the new result.
    frames.Seconds(2);
    EXPECT_EQ(Result()->CoinCount, 0) << "the old run's bill neither lands nor pays";
}

TEST_F(LevelManagerTest, AbandonCountsAFailureFromRunningOnlyAndKeepsAResultUnderTheGoal) {
    Run();
    Result()->CoinCount = 5;
    // Calls recorded while the level was entered are dropped, so the event found below was sent by
    // the abandon.
    host.ClearCalls();
    Level()->AbortGame();
    GlobalData* run = DataManager::Current()->GlobalDataAgent();
    EXPECT_EQ(run->FailLevelId(), 100101);
    EXPECT_EQ(SavedResult(100101), 5);
    EXPECT_TRUE(Level()->mIsGameExit);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene);
    EXPECT_EQ(run->WorldId, 1);
    const auto* call = host.LastCall("RecordBrevantonEvent");
    ASSERT_NE(call, nullptr);
    const std::string args = engine::FormatHostArgs(call->args);
    EXPECT_NE(args.find("\"level_end\""), std::string::npos) << args;
    EXPECT_NE(args.find("\"result\":0"), std::string::npos) << args;
}

// One way of leaving a level: the state it is left from, the coins held and whether a fail
// condition has fired, then what is expected of the failure count and the stored result.
struct AbandonCase {
    const char* name;
    bool fromExtra;
    int coins;
    bool fireCondition;
    bool failCounted;
    int savedResult;
};

class AbandonTest : public LevelManagerTest, public ::testing::WithParamInterface<AbandonCase> {};

// The two outcomes are independent. Leaving from Extra stores the 7 coins but counts no failure,
// while leaving from Running at the goal counts a failure and stores nothing.
TEST_P(AbandonTest, StoresTheResultOnlyUnderTheGoalWithoutAFiredCondition) {
    const AbandonCase& c = GetParam();
    Run(100301);
    if (c.fromExtra) Level()->ChangeLevelState(LevelFsmState::Extra);
    Result()->CoinCount = c.coins;
    // One discarded food is enough to fire the fail condition of level 100301.
    if (c.fireCondition) Result()->GabageFoodCount = 1;
    Level()->AbortGame();
    // Comparing the two booleans checks both directions: the level must be recorded when a failure
    // counts and must not be when it does not.
    EXPECT_EQ(DataManager::Current()->GlobalDataAgent()->FailLevelId() == 100301, c.failCounted);
    // An expected 0 means that the stage has a record but no result was stored for this level; a
    // missing record would give -1.
    EXPECT_EQ(SavedResult(100301), c.savedResult);
}

INSTANTIATE_TEST_SUITE_P(Abandon, AbandonTest,
                         ::testing::Values(AbandonCase{"FromRunning", false, 7, false, true, 7},
                                           AbandonCase{"FromExtra", true, 7, false, false, 7},
                                           AbandonCase{"AtTheGoal", false, 20, false, true, 0},
                                           AbandonCase{"AfterAFiredCondition", false, 7, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, ExitFromAStageOfNoWorldStillReachesTheMainScene) {
    Run();
    // No world holds stage 9, so the lookup by stage fails and the exit has to find its way
    // without it.
    LevelManager::StageId = 9;
    log.Clear();
    Level()->ExitGame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有获取到当前场景对应的世界 id，StageId：9"));
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene) << "the map's world (or the first) is shown";
    EXPECT_EQ(DataManager::Current()->GlobalDataAgent()->WorldId, 1);
}

// ---------------------------------------------------------------- effects

TEST_F(LevelManagerTest, ClearingTheBillEffectsStopsTheirFlightAndLandingForGood) {
    Run();
    TestCustomer customer;
    auto bill = std::make_shared<CustomerBill>(GoalMode::Coin, nullptr, 0);
    bill->ShowPayItem(&customer, 10);
    Level()->AddBill(bill);
    ASSERT_EQ(Level()->mUnRecycleBillEffectList.size(), 1u);
    // Taken before the clearing empties the list. The effect goes back to its pool and is not
    // destroyed, so the pointer can still be used below.
    BillEffectItem* effect = Level()->mUnRecycleBillEffectList.front().Get();
    ASSERT_TRUE(effect->IsFlying());
    Level()->ClearAllBillEffect();
    EXPECT_TRUE(Level()->mUnRecycleBillEffectList.empty());
    EXPECT_FALSE(effect->IsFlying());
    EXPECT_FALSE(effect->gameObject()->activeSelf()) << "back in its pool";
    frames.Seconds(2);
    EXPECT_EQ(Result()->CoinCount, 0) << "it never lands";
    // Taken again from the pool it is one object, not two queued copies of it.
    auto second = std::make_shared<CustomerBill>(GoalMode::Coin, nullptr, 0);
    // Two effects are taken while neither is given back. Had the clearing queued the first one
    // twice, both bills would now share a single object.
    second->ShowPayItem(&customer, 10);
    auto third = std::make_shared<CustomerBill>(GoalMode::Coin, nullptr, 0);
    third->ShowPayItem(&customer, 10);
    ASSERT_EQ(Level()->mUnRecycleBillEffectList.size(), 2u);
    EXPECT_NE(Level()->mUnRecycleBillEffectList[0].Get(), Level()->mUnRecycleBillEffectList[1].Get());
}

TEST_F(LevelManagerTest, AComboEffectThatCannotBeMadeShowsNothing) {
    // Removed before the level starts, from the test's own copy of the assets, so no template is
    // there when the effect is asked for.
    std::filesystem::remove(root / "UI/Item/UIComboEffect.json");
    Run();
    Level()->ShowComboEffect(3, 0, "", nullptr);
    EXPECT_TRUE(Level()->mUnRecycleComboEffectList.empty());
    // The missing effect is only not shown; the level itself goes on.
    EXPECT_EQ(State(), LevelFsmState::Running);
}

TEST_F(LevelManagerTest, TheCanvasOfASortingOrderIsClonedOnceFromTheSceneTemplate) {
    Run();
    engine::GameObject* canvas = Level()->GetGameCanvas(12);
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->sortingOrder(), 12);
    // Asking again for the same sorting order has to return the same canvas, while another order
    // gets one of its own.
    EXPECT_EQ(Level()->GetGameCanvas(12), canvas);
    EXPECT_NE(Level()->GetGameCanvas(13), canvas);
    EXPECT_FLOAT_EQ(Level()->DoubleClickInterval, 0.5f);
}

TEST_F(LevelManagerTest, AnItemPinnedOnANewCanvasStaysAtItsWorldPointAfterTheNextLayout) {
    Run();
    engine::GameObject* canvas = Level()->GetGameCanvas(40);
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* item = engine::GameObject::CreateWithTransform(
        "Pinned", std::make_unique<engine::RectTransform>(), canvas->transform());
    const engine::Vector3 point{830.0f, 1090.0f, 0.0f};
    // Placed before the new canvas has been through a frame, so the layout that follows could
    // still move it.
    item->transform()->SetPosition(point);
    // Two frames give the layout its chance to run before the position is read back.
    Tick(2);
    EXPECT_NEAR(item->transform()->position().x, point.x, 0.01f);
    EXPECT_NEAR(item->transform()->position().y, point.y, 0.01f);
}

}  // namespace
}  // namespace leveltest
