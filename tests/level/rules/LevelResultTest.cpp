// The score sheet on its own: goals, failure conditions, revives.
#include <gtest/gtest.h>

#include "data/tables/FailureConditionData.h"
#include "level/rules/LevelResult.h"

namespace {

// Returns the row by value. LevelResult holds only a pointer to it, so each test keeps the row in
// a local declared before its LevelResult, which then outlives it.
FailureConditionData Condition(LevelTargetType type) {
    FailureConditionData row;
    row.Id = 7;
    row.TargetType = type;
    return row;
}

// Delayed combo coins are left out of the result: 90 + 10 delayed still falls short of 100. Once
// the ten are credited, 90 + 10 = 100 meets the goal, and equality is enough to win.
TEST(LevelResultTest, CoinsCountTheCreditedComboCoinsNotTheDelayedOnes) {
    LevelResult r;
    r.Goal = GoalMode::Coin;
    r.GoalValue = 100;
    r.CoinCount = 90;
    r.DelayComboCoin = 10;
    EXPECT_FALSE(r.IsSuccess());
    EXPECT_TRUE(r.NeedExtra());
    r.DelayComboCoin = 0;
    r.ComboCoinCount = 10;
    EXPECT_EQ(r.ResultValue(), 100);
    EXPECT_TRUE(r.IsSuccess());
    EXPECT_FALSE(r.NeedExtra());
}

// The 50 coins would beat the goal of 10 by far, yet one burnt dish loses the level. Resetting
// clears the counter that fired, after which the same coins win.
TEST(LevelResultTest, AFiredConditionLosesWhateverTheCoinsAndARevivePutsItRight) {
    const FailureConditionData noBurn = Condition(LevelTargetType::NoBurn);
    LevelResult r;
    r.Goal = GoalMode::Coin;
    r.GoalValue = 10;
    r.CoinCount = 50;
    r.CurLevelFailureCondition = &noBurn;
    r.BurnCount = 1;
    EXPECT_TRUE(r.CheckGameFalse());
    EXPECT_TRUE(r.NeedTryAgain());
    EXPECT_FALSE(r.IsSuccess());
    r.ResetFailureCondition();
    EXPECT_EQ(r.BurnCount, 0);
    EXPECT_TRUE(r.IsSuccess());
}

struct ConditionCase {
    LevelTargetType type;
    int unhappy, garbage, burnt;
    bool fired;
};

class LevelConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(LevelConditionTest, OnlyTheNamedCounterFiresTheCondition) {
    const ConditionCase& c = GetParam();
    const FailureConditionData row = Condition(c.type);
    LevelResult r;
    r.CurLevelFailureCondition = &row;
    r.UnHappyCount = c.unhappy;
    r.GabageFoodCount = c.garbage;
    r.BurnCount = c.burnt;
    EXPECT_EQ(r.CheckGameFalse(), c.fired);
    EXPECT_EQ(r.FailureTargetType(), c.type);
}

// A single count is enough to fire a condition. The rows expecting false raise only counters that
// the condition does not name, and None stays quiet with three of everything.
INSTANTIATE_TEST_SUITE_P(Conditions, LevelConditionTest,
                         ::testing::Values(ConditionCase{LevelTargetType::None, 3, 3, 3, false},
                                           ConditionCase{LevelTargetType::AllHappy, 1, 0, 0, true},
                                           ConditionCase{LevelTargetType::AllHappy, 0, 2, 2, false},
                                           ConditionCase{LevelTargetType::NoGarbage, 0, 1, 0, true},
                                           ConditionCase{LevelTargetType::NoBurn, 1, 1, 0, false},
                                           ConditionCase{LevelTargetType::NoBurn, 0, 0, 1, true}));

// The condition pointer is left null here, and the checks must cope with that, whatever the
// counters say.
TEST(LevelResultTest, WithoutAConditionRowALevelNeverFailsAndReadsAsTypeNone) {
    LevelResult r;
    r.UnHappyCount = 5;
    r.GabageFoodCount = 5;
    r.BurnCount = 5;
    EXPECT_EQ(r.FailureTargetType(), LevelTargetType::None);
    EXPECT_FALSE(r.CheckGameFalse());
    EXPECT_FALSE(r.NeedTryAgain());
}

// Without a goal the result is 0 even with 40 coins, and success compares that 0 with the goal
// value: 0 and -3 are reached, 1 is not.
TEST(LevelResultTest, ALevelWithoutAGoalIsWonOnlyWithoutAGoalValue) {
    LevelResult r;
    r.Goal = GoalMode::None;
    r.CoinCount = 40;
    EXPECT_EQ(r.ResultValue(), 0);
    r.GoalValue = 0;
    EXPECT_TRUE(r.IsSuccess());
    r.GoalValue = -3;
    EXPECT_TRUE(r.IsSuccess());
    r.GoalValue = 1;
    EXPECT_FALSE(r.IsSuccess());
}

// The two checks work as a pair. A sum of 3 shows the score was added once and not to several
// counters, and a ResultValue of 3 shows it went to the counter this goal reads. Without a goal
// the bill is dropped.
TEST(LevelResultTest, ALandingBillFeedsTheGoalsCounter) {
    for (GoalMode goal : {GoalMode::None, GoalMode::Coin, GoalMode::Dish, GoalMode::Like}) {
        LevelResult r;
        r.Goal = goal;
        r.SettlementBill(3);
        EXPECT_EQ(r.CoinCount + r.DishCount + r.LikeCount, goal == GoalMode::None ? 0 : 3);
        EXPECT_EQ(r.ResultValue(), goal == GoalMode::None ? 0 : 3);
    }
}

}  // namespace
