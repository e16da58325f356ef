// The wheel's spin budget across starts (the stored day, use count, allowance and final-reward flag)
// and across the online-time thresholds of one run.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "meta/online/OnlineTurnTableSystem.h"
#include "tests/meta/online/RewardsFixture.h"

using namespace rewardstest;
using namespace std::chrono;

namespace {

// Restarts are imitated by building another budget on the same stored values: what must outlive a
// run has to come back through Prefs. The simulated clock decides which day a start belongs to,
// while the online time of a run is passed in by hand.
class OnlineTurnTableTest : public RewardsFixture {
protected:
    /// A start of the game: a new budget on the stored values.
    std::unique_ptr<OnlineTurnTableSystem> Start(int minFreeCount = 1) {
        auto config = std::make_unique<TurnTableConfig>();
        // Online seconds within one run at which a free spin is granted; minFreeCount is the
        // separate allowance a new day begins with.
        config->TimeList = {300, 900, 1800, 3600};
        config->MinFreeCount = minFreeCount;
        config->FinalRewardId = 18;
        return std::make_unique<OnlineTurnTableSystem>(std::move(config));
    }
    // Moves the clock to a day at nine o'clock unless another time of day is given; the stored
    // values are left alone.
    void At(sys_days day, minutes m = hours(9)) { clock.Set(day + m); }
    static constexpr sys_days D = sys_days{2025y / March / 10};
    static std::string Stored() { return engine::Prefs::GetString(OnlineTurnTableSystem::EnterTimeKey); }
};

TEST_F(OnlineTurnTableTest, TheFirstStartResetsTheDayAndStoresItInIsoLocalTime) {
    auto budget = Start();
    EXPECT_EQ(budget->FreeTurnTableCount(), 1);
    EXPECT_EQ(budget->UseCount(), 0);
    EXPECT_FALSE(budget->IsGetFinalReward());
    // Local time is written without a zone suffix, and this exact form is what later starts must
    // parse.
    EXPECT_EQ(Stored(), "2025-03-10T09:00:00");
    EXPECT_EQ(engine::Prefs::GetInt(OnlineTurnTableSystem::UseMinFreeCountKey), 1);
}

TEST_F(OnlineTurnTableTest, SameDayRestartsKeepTheDaysCounts) {
    // The returned budget is dropped at once, so the next Start can know of it only from the
    // stored values.
    Start();
    clock.Advance(hours(2));
    EXPECT_EQ(Start()->FreeTurnTableCount(), 1) << "nothing spun: the daily spin is still there";

    auto spun = Start(2);
    spun->UseFreeTurnTableCount();
    EXPECT_EQ(spun->FreeTurnTableCount(), 1);
    auto again = Start(2);
    // The allowance is all or nothing on a restart. Of two spins one was used and one was left in
    // the old run, yet the new run offers 0 and not the remaining 1.
    EXPECT_EQ(again->FreeTurnTableCount(), 0) << "the allowance was started: a restart gives no daily spin";
    EXPECT_EQ(again->UseCount(), 1);
}

TEST_F(OnlineTurnTableTest, AStartOnALaterDayResetsTheCounts) {
    auto first = Start();
    first->UseFreeTurnTableCount();
    // One free and four advertisement spins make the five uses that the final reward asks for.
    for (int i = 0; i < 4; ++i) first->UseAdTurnTableCount();
    ASSERT_TRUE(first->GetFinalReward());
    EXPECT_TRUE(first->IsGetFinalReward());

    // Running across midnight changes nothing until the next start.
    At(D + days(1), hours(0) + minutes(5));
    // The day is compared only when a budget is built, so the running one keeps yesterday's five
    // uses and its flag.
    EXPECT_EQ(first->UseCount(), 5);
    EXPECT_TRUE(first->IsGetFinalReward());

    auto next = Start();
    EXPECT_EQ(next->UseCount(), 0);
    EXPECT_FALSE(next->IsGetFinalReward());
    EXPECT_EQ(next->FreeTurnTableCount(), 1);
    // A reset also stores the new entry time, five past midnight, so later starts that day are
    // compared with the new day.
    EXPECT_EQ(Stored(), "2025-03-11T00:05:00");
}

TEST_F(OnlineTurnTableTest, AMonthBoundaryIsALaterDay) {
    At(sys_days{2025y / March / 31});
    Start()->UseAdTurnTableCount();
    // The day of the month drops from 31 to 1 here, so only a comparison of whole dates sees a
    // later day.
    At(sys_days{2025y / April / 1}, hours(8));
    auto budget = Start();
    EXPECT_EQ(budget->UseCount(), 0);
    EXPECT_EQ(Stored(), "2025-04-01T08:00:00");
}

TEST_F(OnlineTurnTableTest, AClockSetBackResetsNothingUntilALaterDay) {
    Start()->UseAdTurnTableCount();
    At(D - days(1));
    // The day before the stored one is not later, so the use is kept and the stored time is not
    // moved back.
    EXPECT_EQ(Start()->UseCount(), 1);
    At(D, hours(20));
    EXPECT_EQ(Start()->UseCount(), 1);
    // Neither start since the first has rewritten the entry time: one was on an earlier day, the
    // other later on the same day.
    EXPECT_EQ(Stored(), "2025-03-10T09:00:00");
    At(D + days(1));
    EXPECT_EQ(Start()->UseCount(), 0);
}

TEST_F(OnlineTurnTableTest, AnEntryTimeThatDoesNotParseCountsAs1970) {
    // A regional format, plain text, a date that does not exist and a trailing zone letter: each
    // must be refused as a whole, not read in part.
    for (const char* text : {"3/10/2025 9:00:00 AM", "x", "2025-02-30T09:00:00", "2025-03-10T09:00:00Z"}) {
        SCOPED_TRACE(text);
        engine::Prefs::SetString(OnlineTurnTableSystem::EnterTimeKey, text);
        // A count of 3 is planted so that the 0 below proves a reset. 1970 lies before the test's
        // day, so the start counts as a later day.
        engine::Prefs::SetInt(OnlineTurnTableSystem::UseCountKey, 3);
        // The capture is made anew for each text, so exactly one warning is expected per start.
        engine::LogCapture warnings;
        auto budget = Start();
        EXPECT_EQ(budget->UseCount(), 0);
        EXPECT_EQ(Stored(), "2025-03-10T09:00:00");
        EXPECT_EQ(warnings.Count(engine::LogLevel::Warning), 1u);
    }
}

TEST_F(OnlineTurnTableTest, ThresholdsGrantOneSpinEachOnePerTick) {
    // With no daily allowance, each free spin counted below comes from a threshold.
    auto budget = Start(0);
    std::vector<float> heard;
    budget->RegisterCheckAction([&](float t) { heard.push_back(t); });
    EXPECT_TRUE(budget->CanShowTimeCountDown());
    EXPECT_FLOAT_EQ(budget->TimeLimit(), 300);
    budget->CheckOnlineSystem(299, 1);
    EXPECT_EQ(budget->FreeTurnTableCount(), 0);
    budget->CheckOnlineSystem(300, 1);
    EXPECT_EQ(budget->FreeTurnTableCount(), 1);
    // The limit is the gap between thresholds, 900 - 300 = 600. The actions hear the time left,
    // which is also 600 just as 300 is reached.
    EXPECT_FLOAT_EQ(budget->TimeLimit(), 600);
    EXPECT_FLOAT_EQ(heard.back(), 600);
    // The countdown is hidden while a free spin is waiting to be used.
    EXPECT_FALSE(budget->CanShowTimeCountDown());

    // One tick past two thresholds: one spin now, the other on the next tick.
    budget->CheckOnlineSystem(1801, 1);
    // 1801 is past both 900 and 1800, but a tick hands out one threshold's spin at most; the other
    // follows at 1802.
    EXPECT_EQ(budget->FreeTurnTableCount(), 2);
    budget->CheckOnlineSystem(1802, 1);
    EXPECT_EQ(budget->FreeTurnTableCount(), 3);
    EXPECT_TRUE(budget->IsFreeCountDownSpin());
    budget->CheckOnlineSystem(3600, 1);
    EXPECT_EQ(budget->FreeTurnTableCount(), 4);
    // With no threshold left, the actions hear -1 minus the online time. The value is negative, so
    // it cannot be taken for time remaining.
    EXPECT_FLOAT_EQ(heard.back(), -1 - 3600.0f);
    EXPECT_FALSE(budget->IsFreeCountDownSpin());
    EXPECT_FLOAT_EQ(budget->TimeLimit(), 0);
    budget->CheckOnlineSystem(3601, 1);
    EXPECT_FLOAT_EQ(heard.back(), -1 - 3601.0f);

    for (int i = 0; i < 4; ++i) budget->UseFreeTurnTableCount();
    EXPECT_EQ(budget->FreeTurnTableCount(), 0);
    EXPECT_TRUE(budget->CanShowTimeCountDown()) << "the last free spin used";
    // A fifth use with no spin left must push neither the free count below zero nor the use count
    // above 4.
    budget->UseFreeTurnTableCount();
    EXPECT_EQ(budget->UseCount(), 4) << "no free spin, nothing counted";
}

TEST_F(OnlineTurnTableTest, TheFinalRewardNeedsFiveUsesAndComesOnceADay) {
    auto budget = Start();
    for (int i = 0; i < 4; ++i) budget->UseAdTurnTableCount();
    // Four uses are one short, and the refused request must not use up the day's reward: the fifth
    // use makes it succeed.
    EXPECT_FALSE(budget->GetFinalReward());
    budget->UseAdTurnTableCount();
    const int coins = Coins(), cookers = Stock(14), cakes = Stock(17);
    EXPECT_TRUE(budget->GetFinalReward());
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Stock(14), cookers + 1);
    EXPECT_EQ(Stock(17), cakes + 1);
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, (std::vector<int>{1, 14, 17}));
    // The flag is stored when the reward is paid, which is how the restart below knows it was
    // taken.
    EXPECT_EQ(engine::Prefs::GetInt(OnlineTurnTableSystem::IsGetFinalRewardKey), 1);
    EXPECT_FALSE(budget->GetFinalReward());
    EXPECT_FALSE(Start()->GetFinalReward()) << "the flag holds across a same-day restart";
    EXPECT_EQ(Coins(), coins + 100);
}

TEST(OnlineTurnTableConfigTest, WithoutAConfigurationThereIsNothingToSpin) {
    engine::Engine e;
    engine::LogCapture log;
    // A null configuration is reported, and the queries below then answer with zero or false.
    OnlineTurnTableSystem budget(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TurnTableConfig not found!!!"));
    EXPECT_EQ(budget.FreeTurnTableCount(), 0);
    EXPECT_FALSE(budget.CanShowTimeCountDown());
    EXPECT_FALSE(budget.IsFreeCountDownSpin());
    EXPECT_FLOAT_EQ(budget.TimeLimit(), 0);
}

}  // namespace
