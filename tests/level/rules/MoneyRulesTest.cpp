// The money rules of a checkout, the estimate at the bar and the bills on their way to the goal.
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/FailureConditionData.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/DineArea.h"
#include "level/rules/CustomerBill.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

struct CheckoutCase {
    int price;
    float factor;
    float patience;
    int coins;
};

class CheckoutTest : public ::testing::TestWithParam<CheckoutCase> {};

TEST_P(CheckoutTest, PaysThePriceAndItsPatienceBonusHalvedToTheEven) {
    const CheckoutCase& c = GetParam();
    TestCustomer customer;
    customer.FoodPriceTotal = c.price;
    customer.PatienceRewardFactor = c.factor;
    customer.patience = c.patience;
    GameBehaviourController controller;
    EXPECT_EQ(controller.OnCheckout(&customer), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Checkout, CheckoutTest,
                         ::testing::Values(CheckoutCase{10, 0.5f, 1.0f, 15},  // bonus 5
                                           CheckoutCase{10, 0.5f, 0.5f, 12},  // 2.5 -> 2
                                           CheckoutCase{14, 0.5f, 0.5f, 18},  // 3.5 -> 4
                                           CheckoutCase{10, 0.5f, 0.0f, 10}));

class MoneyRulesTest : public LevelFixture {
protected:
    // Makes a bill, shows its pay item and only then hands it to the level. The customer is a
    // local that is gone on return, so nothing may read it through the bill later. A seat passed
    // in must stay alive for as long as the bill can still free it.
    std::shared_ptr<CustomerBill> SendCoinBill(int score, bool hungry, DineArea* seat = nullptr) {
        TestCustomer customer;
        customer.hungry = hungry;
        auto bill = std::make_shared<CustomerBill>(GoalMode::Coin, seat, 2);
        bill->ShowPayItem(&customer, score);
        Level()->AddBill(bill);
        return bill;
    }
};

// The comparison is strict: patience exactly at the ratio earns nothing, and 0.61 earns one like.
// An order that is still open brings the estimate back to 0 despite the same patience.
TEST_F(MoneyRulesTest, ALikeIsExpectedOnlyAboveTheLikeRatio) {
    EnterLevel(100501);
    TestCustomer customer;
    customer.patience = 0.6f;  // GlobalConfig.LikeRatio
    EXPECT_EQ(Controller()->EstimateBillScore_AtBar(&customer), 0);
    customer.patience = 0.61f;
    EXPECT_EQ(Controller()->EstimateBillScore_AtBar(&customer), 1);
    customer.orderEmpty = false;
    EXPECT_EQ(Controller()->EstimateBillScore_AtBar(&customer), 0) << "still ordering: no like yet";
}

// A customer still waiting for food counts with the bare price, 10. The served one adds the bonus
// of 5 to reach 15, which hunger doubles to 30. The unchecked value is then 10 + 30 = 40, and the
// third customer's 10 is missing because that customer is not ordering.
TEST_F(MoneyRulesTest, TheCoinEstimateAddsTheBonusOnceServedAndDoublesForTheHungry) {
    EnterLevel(100101);
    auto make = [] {
        auto c = std::make_shared<TestCustomer>();
        c->FoodPriceTotal = 10;
        c->PatienceRewardFactor = 0.5f;
        c->orderEmpty = false;
        return c;
    };
    auto waiting = make();
    auto served = make();
    served->orderEmpty = true;
    served->hungry = true;
    auto walking = make();
    walking->ordering = false;
    EXPECT_EQ(Controller()->EstimateBillScore_AtBar(waiting.get()), 10);
    EXPECT_EQ(Controller()->EstimateBillScore_AtBar(served.get()), 30);
    for (auto& c : {waiting, served, walking}) Controller()->GetCustomerManager()->CustomerList().push_back(c);
    EXPECT_EQ(Controller()->GetUncheckedValue(), 40) << "only the customers still ordering";
}

// The hungry bill of 20 is worth 40 in two landings of 20. The first pause ends between the
// landings and the second, at 2.35 seconds in total, after both. The bill must remain listed in
// between, or the level would count as fully claimed with 20 coins still to come.
TEST_F(MoneyRulesTest, AHungryCoinBillLandsTwiceAndStaysListedUntilItsLastLanding) {
    EnterLevel(100101);
    CloseGoal();
    auto bill = SendCoinBill(20, true);
    EXPECT_EQ(Level()->GetRemainBillScores(), 40);
    frames.Seconds(1.55);
    EXPECT_EQ(Result()->CoinCount, 20);
    EXPECT_EQ(Level()->mCustomerBillList.size(), 1u) << "its second coin still flies";
    frames.Seconds(0.8);
    EXPECT_EQ(Result()->CoinCount, 40);
    EXPECT_TRUE(Level()->IsAllBillClaimed());
}

TEST_F(MoneyRulesTest, WithoutTheGameWindowABillSettlesBothHalvesAtOnce) {
    EnterLevel(100101);
    CloseGoal();
    // The window is closed before the bill is sent, so there is nothing for the coins to fly to.
    // No frame runs before the checks, which shows that both halves are settled inside the calls
    // themselves.
    UIManager::Current()->CloseWindow(UIRootType::Window, "UIGamePanel");
    SendCoinBill(20, true);
    EXPECT_EQ(Result()->CoinCount, 40);
    EXPECT_TRUE(Level()->IsAllBillClaimed()) << "a settled bill is not listed";
    EXPECT_TRUE(Level()->mUnRecycleBillEffectList.empty()) << "its effect went back to the pool";
}

TEST_F(MoneyRulesTest, AnEffectWithoutItsFlightSettlesItsBillAtOnce) {
    EnterLevel(100501);  // like goal: "UIBillEffect_Like" here lacks its BillEffectItem
    CloseGoal();
    TestCustomer customer;
    auto bill = std::make_shared<CustomerBill>(GoalMode::Like, nullptr, 0);
    // Clearing the log after the level is up ties the error line below to this bill.
    log.Clear();
    bill->ShowPayItem(&customer, 1);
    Level()->AddBill(bill);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有获取到订单效果脚本 BillEffectItem"));
    EXPECT_EQ(Result()->LikeCount, 1);
    EXPECT_TRUE(Level()->IsAllBillClaimed());
}

// Aborting frees the seat and empties the list right away, without waiting for the coin. Two
// seconds are longer than the first landing of a coin bill takes in the hungry test above, so a
// count still at 0 means that the landing was ignored.
TEST_F(MoneyRulesTest, AnAbortedBillFreesItsSeatAtOnceAndItsLandingAddsNothing) {
    EnterLevel(100101);
    CloseGoal();
    DineArea seat;
    seat.Take();
    SendCoinBill(20, false, &seat);
    Level()->AbortAllCustomerBill();
    EXPECT_FALSE(seat.IsTaken());
    EXPECT_TRUE(Level()->IsAllBillClaimed());
    frames.Seconds(2);
    EXPECT_EQ(Result()->CoinCount, 0);
}

TEST_F(MoneyRulesTest, TheRulesTakeTheirLimitsFromTheLevelRow) {
    EnterLevel(100201);
    EXPECT_EQ(Result()->CountLimit, 3) << "the timeline's customers";
    EXPECT_EQ(Result()->Goal, GoalMode::Coin);
    EXPECT_EQ(Result()->GoalValue, 20);
    // This level does have a condition row, of type None. The next test covers the other way to be
    // without a condition, a null pointer, so code that reads the row has to handle both.
    EXPECT_EQ(Result()->CurLevelFailureCondition->TargetType, LevelTargetType::None);
}

TEST_F(MoneyRulesTest, ALevelWhoseConditionIdNamesNoRowHasNoCondition) {
    EnterLevel(100501);
    EXPECT_EQ(Result()->CurLevelFailureCondition, nullptr);
    EXPECT_EQ(Result()->TimeLimit, 60) << "a like goal's time passes through unchanged";
}

}  // namespace
}  // namespace leveltest
