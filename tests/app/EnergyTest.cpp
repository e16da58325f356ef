// Energy: spending below, at and above the cap, recovery from the wall clock (also while away or
// suspended), the 1 s count-down task, purchases, infinite energy and its expiry, the count-down text.
#include "app/event/AddEnergyEvent.h"
#include "app/event/RecoveryAllEnergyEvent.h"
#include "app/event/RefreshEnergySystemEvent.h"
#include "tests/app/EconomyFixture.h"
#include "tests/common/EventCounter.h"

using engine::LogLevel;
using Kettlemoor::PlayerEnergyManager;
using namespace econtest;

namespace {

// Checks the energy service against a wall clock the tests move by hand. Recovery is worked out
// from LastEnergyReduceTime, with one point per 300 s up to 30, and a loss costs 5. SetEnergy
// writes the record directly and so raises no event, Away moves just the wall clock, and
// PlaySeconds also runs the frames that drive the 1 s count-down task. Starting the count-down
// first settles what is already due, which is why many tests call it after Away.
class EnergyTest : public EconomyFixture {
protected:
    /// Energy `points` with `progress` seconds already counted toward the next point.
    void SetEnergy(int points, int progress = 0) {
        EnergyRecord().SetEnergy(points);
        // Progress is stored by moving the last reduce time into the past: 50 means the next point
        // is 250 s away.
        EnergyRecord().SetLastReduceTime(DateTime::Now() + TimeSpan::FromSeconds(-progress));
    }
    size_t TimeTasks() { return TimerSys::Instance()->Timer().TimeTaskCount(); }
};

TEST_F(EnergyTest, ALossAtTheCapStartsTheRecoveryClock) {
    ASSERT_EQ(energy->Energy(), 30) << "a new player starts full";
    energy->ReduceEnergy();
    EXPECT_EQ(energy->Energy(), 25);
    EXPECT_DOUBLE_EQ(SinceLastReduce(), 0);

    // 650 s is two periods and 50 s, so 25 becomes 27 and the 50 s carry over.
    Away(seconds(650));
    energy->StartShowRecoverEnergyCountDown();
    EXPECT_EQ(energy->Energy(), 27);
    EXPECT_DOUBLE_EQ(SinceLastReduce(), 50) << "the part of a period stays counted";
    EXPECT_NE(energy->TimeTaskId(), -1);

    // 50 + 249 = 299 s is one second short of a point; the next second completes the period.
    PlaySeconds(249);
    EXPECT_EQ(energy->Energy(), 27);
    PlaySeconds(1);
    EXPECT_EQ(energy->Energy(), 28);
    EXPECT_DOUBLE_EQ(SinceLastReduce(), 0);
}

TEST_F(EnergyTest, ALossBelowTheCapSettlesRecoveryFirstAndKeepsThePartialPeriod) {
    SetEnergy(27, 50);
    // 50 s is less than a period, so nothing is granted, and a loss below the cap leaves the clock
    // alone.
    energy->ReduceEnergy();
    EXPECT_EQ(energy->Energy(), 22);
    EXPECT_DOUBLE_EQ(SinceLastReduce(), 50);

    // Recovery due before the loss is granted first: 2 points and 10 s, then the cost.
    SetEnergy(20, 610);
    energy->ReduceEnergy();
    EXPECT_EQ(energy->Energy(), 17);
    EXPECT_DOUBLE_EQ(SinceLastReduce(), 10);

    // A catch-up that reaches the cap restarts the clock.
    SetEnergy(29, 300);
    energy->ReduceEnergy();
    // 300 s brings 29 to 30, and the cost then leaves 25. The loss is taken at the cap, so
    // counting begins anew.
    EXPECT_EQ(energy->Energy(), 25);
    EXPECT_DOUBLE_EQ(SinceLastReduce(), 0);
}

TEST_F(EnergyTest, ALossNeverGoesBelowZeroAndStillTellsTheCounter) {
    testkit::EventCounter<Kettlemoor::ResEnergyChangeEvent> events;
    SetEnergy(3);
    energy->ReduceEnergy();
    EXPECT_EQ(energy->Energy(), 0);
    // At zero nothing is left to take, yet the event is raised again.
    energy->ReduceEnergy();
    EXPECT_EQ(energy->Energy(), 0);
    EXPECT_EQ(events.count, 2);
    EXPECT_FALSE(energy->CheckEnergy());
    // 5 is the cost of one loss and just enough for CheckEnergy.
    SetEnergy(5);
    EXPECT_TRUE(energy->CheckEnergy());
}

TEST_F(EnergyTest, TimeAboveTheCapCountsTowardTheNextCatchUp) {
    SetEnergy(28, 400);
    energy->FillEnergy(5);
    EXPECT_EQ(energy->Energy(), 33) << "purchases and rewards are not capped";
    const DateTime before = EnergyRecord().LastEnergyReduceTime();
    // From 33 the loss lands at 28 without touching the stored time, unlike a loss at exactly 30.
    // The 400 s therefore still count: one point and 100 s over.
    energy->ReduceEnergy();
    EXPECT_EQ(energy->Energy(), 28);
    EXPECT_EQ(EnergyRecord().LastEnergyReduceTime(), before);

    energy->StartShowRecoverEnergyCountDown();
    EXPECT_EQ(energy->Energy(), 29);
    EXPECT_DOUBLE_EQ(SinceLastReduce(), 100);
}

TEST_F(EnergyTest, HoursAwayGrantOnePointPerWholePeriodUpToTheCap) {
    struct Case {
        int start;
        int awaySeconds;
        int energy;
        double progress;
        bool counting;
    };
    // 3720 s is 12 periods and 120 s, so 10 becomes 22. 7200 s would give 24 points, but the cap
    // stops at 30, drops the progress and leaves no task running.
    for (const Case& c : {Case{10, 3600 + 120, 22, 120, true}, Case{10, 2 * 3600, 30, 0, false},
                          Case{29, 299, 29, 299, true}, Case{0, 5 * 3600, 30, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.awaySeconds) + " s");
        SetEnergy(c.start);
        Away(seconds(c.awaySeconds));
        energy->StartShowRecoverEnergyCountDown();
        EXPECT_EQ(energy->Energy(), c.energy);
        EXPECT_DOUBLE_EQ(SinceLastReduce(), c.progress);
        EXPECT_EQ(energy->TimeTaskId() != -1, c.counting);
        // Ends the task so that the next case does not start with one still running.
        energy->StopRecoverEnergyCountDown();
    }
}

TEST_F(EnergyTest, TheCountDownCreditsTimeSpentSuspended) {
    SetEnergy(20);
    energy->StartShowRecoverEnergyCountDown();
    PlaySeconds(10);
    Away(seconds(900));  // the game was suspended: no frames, no ticks
    // The next tick finds 10 + 900 + 1 = 911 s on the wall clock: three points and 11 s over.
    // Counting ticks would have missed the gap.
    PlaySeconds(1);
    EXPECT_EQ(energy->Energy(), 23);
    EXPECT_DOUBLE_EQ(SinceLastReduce(), 11);
}

TEST_F(EnergyTest, TheCountDownStopsAtTheCapAfterTellingTheCounterTwice) {
    SetEnergy(29, 298);
    energy->StartShowRecoverEnergyCountDown();
    // Subscribed after the start, so events raised by starting the count-down are not counted.
    testkit::EventCounter<Kettlemoor::ResEnergyChangeEvent> events;
    PlaySeconds(1);
    EXPECT_EQ(events.count, 1) << "a tick without a point";
    PlaySeconds(1);
    EXPECT_EQ(energy->Energy(), 30);
    // The tick that reaches 300 s raises two events, added to the one from the tick before.
    EXPECT_EQ(events.count, 3);
    EXPECT_EQ(energy->TimeTaskId(), -1);
    EXPECT_EQ(TimeTasks(), 0u);
    PlaySeconds(3);
    EXPECT_EQ(events.count, 3);
}

TEST_F(EnergyTest, StartingTheCountDownAgainReplacesTheRunningTask) {
    SetEnergy(20);
    energy->StartShowRecoverEnergyCountDown();
    energy->StartShowRecoverEnergyCountDown();
    // The refresh request on the bus must not add a second task either.
    EventManager::Instance()->TriggerEvent<Kettlemoor::RefreshEnergySystemEvent>()->Data().Trigger();
    EXPECT_EQ(TimeTasks(), 1u);
    testkit::EventCounter<Kettlemoor::ResEnergyChangeEvent> events;
    PlaySeconds(1);
    EXPECT_EQ(events.count, 1) << "one tick per second, not one per task started";
    energy->StopRecoverEnergyCountDown();
    EXPECT_EQ(TimeTasks(), 0u);
}

TEST_F(EnergyTest, FillingToTheCapTellsTheCounterOnlyWhileItCounts) {
    testkit::EventCounter<Kettlemoor::ResEnergyChangeEvent> events;
    SetEnergy(27);
    energy->FillEnergy(3);
    EXPECT_EQ(energy->Energy(), 30);
    EXPECT_EQ(events.count, 0) << "no count-down runs";

    SetEnergy(27);
    energy->StartShowRecoverEnergyCountDown();
    // Drops whatever the start raised, so that the next count belongs to FillEnergy alone.
    events.count = 0;
    energy->FillEnergy(3);
    EXPECT_EQ(events.count, 1);
    EXPECT_EQ(energy->TimeTaskId(), -1);

    energy->FillEnergy(2);
    EXPECT_EQ(energy->Energy(), 32);
    EXPECT_EQ(events.count, 2) << "a fill above the cap always tells";

    // The energy requests of the bus.
    SetEnergy(4);
    EventManager::Instance()->TriggerEvent<Kettlemoor::AddEnergyEvent>()->Data(3).Trigger();
    EXPECT_EQ(energy->Energy(), 7);
    EventManager::Instance()->TriggerEvent<Kettlemoor::RecoveryAllEnergyEvent>()->Data().Trigger();
    EXPECT_EQ(energy->Energy(), 30);
    // A full player pays nothing; at 25, with 5 points missing, the price is 50.
    EXPECT_EQ(energy->RefillEnergyPrice(), 0);
    SetEnergy(25);
    EXPECT_EQ(energy->RefillEnergyPrice(), 50);
}

TEST_F(EnergyTest, BuyingEnergyChargesTheRowOnceInItsCurrency) {
    const ShopItemData* diamonds = Kettlemoor::CommonFormManager::GetShopItemData(1);  // 2 × 5 for 20 diamonds
    const ShopItemData* coins = Kettlemoor::CommonFormManager::GetShopItemData(4);     // 1 × 5 for 100 coins
    SetEnergy(25);
    Currency().SetDiamond(20);
    // The purchase adds 2 × 5 = 10 and may pass the cap, so 25 becomes 35, and the 20 diamonds are
    // used up.
    EXPECT_TRUE(energy->BuyEnergy(diamonds));
    EXPECT_EQ(energy->Energy(), 35);
    EXPECT_EQ(Currency().Diamond(), 0);

    EXPECT_FALSE(energy->BuyEnergy(diamonds));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tip: key_tips3"));
    Currency().SetCoin(99);
    EXPECT_FALSE(energy->BuyEnergy(coins));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tip: key_upgrade5"));
    Currency().SetCoin(100);
    EXPECT_TRUE(energy->BuyEnergy(coins));
    EXPECT_EQ(energy->Energy(), 40);
    EXPECT_EQ(Currency().Coin(), 0);

    EXPECT_FALSE(energy->BuyEnergy(nullptr));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "商品数据为 null"));
    Currency().SetDiamond(5);
    // Row 6 names a prop that does not exist and row 5 one whose Value is not a number. Both are
    // refused with the balance still at 5.
    EXPECT_FALSE(energy->BuyEnergy(Kettlemoor::CommonFormManager::GetShopItemData(6)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到道具信息，道具 Id：99"));
    EXPECT_FALSE(energy->BuyEnergy(Kettlemoor::CommonFormManager::GetShopItemData(5)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "道具 Value 不是整数，道具 Id：23，Value：five"));
    EXPECT_EQ(Currency().Diamond(), 5) << "nothing charged for a row that grants nothing";
    EXPECT_EQ(energy->Energy(), 40);
}

TEST_F(EnergyTest, InfiniteEnergyExtendsWhileItRunsAndRestartsOnceExpired) {
    testkit::EventCounter<Kettlemoor::ResEnergyChangeEvent> events;
    energy->StartInfiniteEnergy(600);
    // The second start adds to the running end time: 600 + 600 = 1200 s.
    energy->StartInfiniteEnergy(600);
    EXPECT_TRUE(energy->IsInfiniteEnergy());
    EXPECT_EQ(energy->GetInfiniteEnergyRemainTime(), 1200);
    EXPECT_TRUE(energy->CheckEnergy());
    EXPECT_EQ(energy->RefillEnergyPrice(), -1);
    energy->ReduceEnergy();
    energy->FillEnergy(5);
    // -1 stands for infinite energy. While it is stored, losses and fills change nothing and raise
    // no event.
    EXPECT_EQ(energy->Energy(), -1);
    EXPECT_EQ(events.count, 0);

    Away(seconds(1300));
    // 1200 - 1300 = -100. The expired state stays until something ends it, so the remaining time
    // can be negative.
    EXPECT_EQ(energy->GetInfiniteEnergyRemainTime(), -100);
    energy->StartInfiniteEnergy(600);
    // Counted from now; extending the old end would give 500.
    EXPECT_EQ(energy->GetInfiniteEnergyRemainTime(), 600) << "an end already past is not extended";

    energy->StopInfiniteEnergy();
    EXPECT_EQ(energy->Energy(), 30);
    // Stopping also resets the end time, so a later start does not build on the old one.
    EXPECT_EQ(EnergyRecord().EndInfiniteEnergyTime(), energy->InitialDateTime);
    EXPECT_EQ(events.count, 1);
    energy->StartInfiniteEnergy(60);
    EXPECT_EQ(energy->GetInfiniteEnergyRemainTime(), 60);
}

TEST_F(EnergyTest, InfiniteEnergyEndsWithFullEnergyOnTheCountDownOrAtTheNextStart) {
    SetEnergy(12);
    energy->StartInfiniteEnergy(3);
    energy->StartShowRecoverEnergyCountDown();
    EXPECT_NE(energy->TimeTaskId(), -1);
    PlaySeconds(2);
    EXPECT_EQ(energy->Energy(), -1);
    PlaySeconds(1);
    // The third second ends the infinite state with a full 30, not the 12 held before it, and the
    // task stops because nothing is left to recover.
    EXPECT_EQ(energy->Energy(), 30);
    EXPECT_EQ(energy->TimeTaskId(), -1);

    // Expired while nothing counted: the next start of the counter ends it.
    energy->StartInfiniteEnergy(60);
    Away(seconds(61));
    EXPECT_EQ(energy->Energy(), -1);
    energy->StartShowRecoverEnergyCountDown();
    EXPECT_EQ(energy->Energy(), 30);
    EXPECT_EQ(energy->TimeTaskId(), -1);
}

TEST_F(EnergyTest, CountDownText) {
    // Minutes do not roll over into hours and fractions are cut off: 3725.9 s is 62 minutes and 5
    // s. Negative time shows as zero, and 100 minutes take three digits.
    for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{
             {3725.9, "62:05"}, {0, "00:00"}, {-5, "00:00"}, {59.99, "00:59"}, {6000, "100:00"}, {61, "01:01"}}) {
        EXPECT_EQ(PlayerEnergyManager::GetCountDownStr(seconds), text) << seconds;
    }
}

}  // namespace
