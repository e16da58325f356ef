// A customer's patience, its checkout money, the serving rules and what happens after it has left.
#include <gtest/gtest.h>

#include <fstream>

#include "data/tables/FailureConditionData.h"
#include "engine/anim/Animator.h"
#include "level/customer/RoleEventListener.h"
#include "level/overlay/OrderFoodItem.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "level/overlay/UIRequestItem.h"
#include "tests/level/customer/CustomerFixture.h"

namespace customertest {
namespace {

class CustomerTest : public CustomerFixture {};

// ------------------------------------------------------------ patience

TEST_F(CustomerTest, PatienceStagesTakeTheLowerStageAtAStep) {
    auto c = Make(1);
    // Row 1 has steps at 0.2, 0.5 and 0.8 of 100, so 80 is already Normal while 81 is still Happy.
    // The jump from 20 to 81 also shows that a stage can rise again.
    const std::pair<float, PatienceStage> cases[] = {{85, PatienceStage::Happy}, {80, PatienceStage::Normal},
                                                     {50, PatienceStage::Upset}, {20, PatienceStage::Angry},
                                                     {81, PatienceStage::Happy}, {0, PatienceStage::Angry}};
    for (auto [patience, stage] : cases) {
        c->CurPatience = patience;
        // Writing the field does not update the stage, so the change has to be announced by hand.
        c->OnPatienceChanged();
        EXPECT_EQ(c->CurPatienceStage, stage) << "patience " << patience;
    }
}

TEST_F(CustomerTest, DrainingFivePerSecondChangesStageAt4And10And16AndRunsOutAt20) {
    auto c = Make(1);
    ASSERT_EQ(c->CurPatience, 100);
    // At 5 per second, 100 falls to 80 after 4 s, to 50 after 10 s, to 20 after 16 s and to 0
    // after 20 s. The last mark changes no stage; it is there for the zero.
    const std::pair<float, PatienceStage> marks[] = {
        {4, PatienceStage::Normal}, {10, PatienceStage::Upset}, {16, PatienceStage::Angry}, {20, PatienceStage::Angry}};
    float t = 0;
    PatienceStage before = c->CurPatienceStage;
    for (auto [at, stage] : marks) {
        // Stops one quarter second short of the mark, for example at 3.75 s with 81.25 left, so
        // the next step lands on the threshold itself. Steps of 0.25 s and 1.25 patience are exact
        // in binary, so no rounding error shifts the crossing.
        while (t < at - 0.25f) {
            EXPECT_GT(c->DecreasePatience(0.25f), 0.0f);
            t += 0.25f;
        }
        EXPECT_EQ(c->CurPatienceStage, before) << "just before " << at << " s";
        const float left = c->DecreasePatience(0.25f);
        t += 0.25f;
        EXPECT_EQ(c->CurPatienceStage, stage) << "at " << at << " s";
        before = stage;
        if (at == 20) {
            EXPECT_EQ(left, 0.0f);
        }
    }
    EXPECT_EQ(c->DecreasePatience(1.0f), 0.0f) << "never below 0";
}

TEST_F(CustomerTest, ALevelMaximumReplacesTheRowsMaximumButNotADifferentDefault) {
    struct Case {
        int row, levelDefault;
        float patience;
        int max;
    };
    // Row 3 starts at 40 of 100. Its default differs from its maximum, so a level value of 60
    // lowers only the maximum. Row 1 starts at its maximum of 100, so both become 60. A level
    // value of 0 leaves the row's numbers alone.
    for (Case k : {Case{3, 60, 40, 60}, Case{1, 60, 60, 60}, Case{3, 0, 40, 100}, Case{1, 0, 100, 100}}) {
        // Has to be set before the customer is made, since the checks read the values it starts
        // with.
        levelRow.PatienceLevelDefault = k.levelDefault;
        auto c = Make(k.row);
        EXPECT_EQ(c->CurPatience, k.patience) << "row " << k.row << ", level " << k.levelDefault;
        EXPECT_EQ(c->PatienceMax(), k.max);
    }
}

TEST_F(CustomerTest, TheCakeHoldsPatienceForItsTimeThenDrainingGoesOn) {
    auto c = Make(1);
    c->mUseFullPatienceProp = true;
    c->mFullPatiencePropTime = 2.0f;
    // Seven quarters are 1.75 s of the 2 s hold, so every call must still return full patience.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(c->DecreasePatience(0.25f), 100.0f);
    EXPECT_TRUE(c->IsPatienceFull());
    c->DecreasePatience(0.25f);  // the hold's last quarter
    EXPECT_FALSE(c->mUseFullPatienceProp);
    EXPECT_EQ(c->mFullPatiencePropTime, 0.0f);
    // One second of draining from 100 gives 95. If the quarter that ended the hold had drained as
    // well, this would be 93.75.
    EXPECT_EQ(c->DecreasePatience(1.0f), 95.0f);
}

TEST_F(CustomerTest, ARunOutIsCountedOnceUntilPatienceIsRefilled) {
    auto c = Make(1);
    c->CurPatience = 0;
    c->OnPatienceChanged();
    c->OnLosePatience();
    c->OnLosePatience();  // a try-again customer waiting at 0 runs it again
    EXPECT_EQ(Sheet()->UnHappyCount, 1);
    EXPECT_EQ(Sheet()->UnHappyCustomer.lock(), c);
    // The refill also rearms the count, so the next run-out is a new one. Without it the second
    // pair of lines would still leave the count at 1.
    c->SetPatienceFull(0);
    EXPECT_EQ(c->CurPatience, 100);
    c->CurPatience = 0;
    c->OnLosePatience();
    EXPECT_EQ(Sheet()->UnHappyCount, 2) << "refilled, then out again";

    auto sent = Make(1);
    // Being sent away has to be marked before the run-out, which then leaves the sheet untouched.
    sent->mIsForceLeaved = true;
    sent->OnLosePatience();
    EXPECT_EQ(Sheet()->UnHappyCount, 2) << "a customer sent away is never unhappy";
}

TEST_F(CustomerTest, ABrokenRowHasFewerStagesNoFractionAndOneLinePerKind) {
    auto a = Make(5);
    // A second customer of the same row, so that the counts below show each fault being logged
    // once and not per customer.
    auto b = Make(5);
    EXPECT_EQ(ErrorLines("PatienceStepList"), 1);
    EXPECT_EQ(ErrorLines("耐心上限"), 1);
    // The row's maximum is 0, so the fraction is reported as 0 instead of being divided out.
    EXPECT_EQ(a->GetPatiencePercent(), 0.0f);
    EXPECT_FALSE(a->IsLike());
    // With 0.5 as the only step, 0.4 falls into the lowest stage and 0.6 goes straight to the
    // highest; the stages between cannot be reached.
    a->UpdatePatienceStage(0.4f);
    EXPECT_EQ(a->CurPatienceStage, PatienceStage::Angry);
    a->UpdatePatienceStage(0.6f);
    EXPECT_EQ(a->CurPatienceStage, PatienceStage::Happy) << "the missing steps never match";
}

// ------------------------------------------------------------ checkout money

struct MoneyCase {
    int price;
    float patience;
    int coins;
};

// Takes the parameter through WithParamInterface because the fixture already brings the gtest Test
// base; TestWithParam would add a second one.
class CheckoutMoneyTest : public CustomerFixture, public ::testing::WithParamInterface<MoneyCase> {};

// The bonus is price × 0.5 × the patience fraction, and it is rounded before it is added. A price
// of 5 at full patience gives 2.5, rounded to 2, so 7 is paid; a price of 7 gives 3.5, rounded to
// 4, so 11. Rounding the total instead would turn 7.5 into 8. A price of 10 at half patience gives
// 2.5 and pays 12.
TEST_P(CheckoutMoneyTest, PaysThePriceAndItsBonusHalvesToTheEven) {
    const MoneyCase& k = GetParam();
    auto c = Seated(1);
    // Sets the bill directly, so odd prices can be tried without a food that costs them.
    c->FoodPriceTotal = k.price;
    c->CurPatience = k.patience;
    c->AskToCheckout();
    EXPECT_EQ(Sheet()->CoinCount, k.coins) << "no coin goal: the coins reach the sheet at once";
    EXPECT_EQ(c->CurAtBarState(), CustomerAtBarState::Leaved);
    if (k.patience == 100) {
        EXPECT_EQ(c->CurPatienceStage, PatienceStage::Smile) << "a happy payer smiles";
    }
}

INSTANTIATE_TEST_SUITE_P(Money, CheckoutMoneyTest,
                         ::testing::Values(MoneyCase{10, 100, 15}, MoneyCase{5, 100, 7}, MoneyCase{7, 100, 11},
                                           MoneyCase{10, 50, 12}));

TEST_F(CustomerTest, ALikeBillOnlyFromTheLikeRatioUpWithEverythingServed) {
    Sheet()->Goal = GoalMode::Like;
    for (auto [patience, likes] : {std::pair{60.0f, 1}, std::pair{59.0f, 0}}) {
        // Both cases write to the same sheet, so the count starts over.
        Sheet()->LikeCount = 0;
        auto c = Seated(1);
        ASSERT_TRUE(Serve(*c, 3));
        // Set after the serve, so that nothing done while serving can move the value off the
        // boundary.
        c->CurPatience = patience;
        c->AskToCheckout();
        // The wait also gives a wrongly granted like at 59 time to show up.
        Seconds(3);
        EXPECT_EQ(Sheet()->LikeCount, likes) << "patience " << patience;
    }
}

// One of two foods is served, so the bill is 10, and with patience at 0 the bonus is 10 × 0.5 × 0
// = 0. The celebration still enters the check-order state, but with the victory flag at 0 because
// the order was not completed.
TEST_F(CustomerTest, OutOfPatienceAfterOneOfTwoFoodsPaysThePriceOnlyWithoutVictory) {
    auto c = Seated(1, {3, 3});
    ASSERT_TRUE(Serve(*c, 3));
    EXPECT_EQ(c->FoodPriceTotal, 10);
    // Ends because draining stops at exactly 0.
    while (c->DecreasePatience(1.0f) > 0) {
    }
    ASSERT_TRUE(c->NeedCheckout());
    c->AskToCheckout();
    EXPECT_EQ(Sheet()->CoinCount, 10);
    c->CheckCelebrate();
    engine::Animator* animator = c->RoleRenderAgent->AnimatorController.Get();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->GetInteger("victory"), 0);
    EXPECT_TRUE(c->RoleRenderAgent->IsAnimeState(RoleAnimeState::CheckOrder));
}

// ------------------------------------------------------------ serving

TEST_F(CustomerTest, ServingRefillsUpToTheMaximumExceptForTheLastFood) {
    // Row 1 refills 20 for a served food: 50 becomes 70, and 90 becomes 100 instead of 110. After
    // the third food nothing is left to wait for, so 40 stays 40. The bill grows by 10 each time.
    auto c = Seated(1, {3, 3, 3});
    c->CurPatience = 50;
    ASSERT_TRUE(Serve(*c, 3));
    EXPECT_EQ(c->CurPatience, 70);
    c->CurPatience = 90;
    ASSERT_TRUE(Serve(*c, 3));
    EXPECT_EQ(c->CurPatience, 100) << "capped";
    c->CurPatience = 40;
    ASSERT_TRUE(Serve(*c, 3));
    EXPECT_EQ(c->CurPatience, 40) << "the last food refills nothing";
    EXPECT_TRUE(c->IsCustomerOrderEmpty());
    EXPECT_EQ(c->FoodPriceTotal, 30);
}

// For a hungry customer the order is a count, not a list of dishes. Serving food 5 removes the
// first entry, so the remaining food 5 sits at index 0 of the list but still in slot 1 of the
// bubble; the two indexes no longer match.
TEST_F(CustomerTest, ABigBellyServedTheSecondFoodFillsTheFirstSlotAndWaitsForAnyFood) {
    auto c = Seated(2, {3, 5});
    ASSERT_TRUE(c->IsHungry());
    UICustomerOrderItem* bubble = c->mUIOrderItem.Get();
    ASSERT_TRUE(bubble);
    ASSERT_TRUE(bubble->OrderFoodItems[1]->FoodAgent());
    ASSERT_TRUE(Serve(*c, 5));
    ASSERT_EQ(c->OrderFoodList.size(), 1u);
    EXPECT_EQ(c->OrderFoodList[0]->Id(), 5) << "the first entry went";
    EXPECT_FALSE(bubble->OrderFoodItems[0]->FoodAgent()) << "the first slot hid";
    EXPECT_TRUE(bubble->OrderFoodItems[1]->FoodAgent());
    // Food 3 is no longer in the order list, which makes it a fair test of accepting anything.
    FoodPtr other = Dish(3);
    EXPECT_TRUE(c->IsNeedFood(other.get())) << "any food will do";
    other->Recovery();
}

TEST_F(CustomerTest, ACustomerOutOfPatienceNeedsNoFoodAndRefusesALandingDish) {
    auto c = Seated(1);
    FoodPtr burger = Dish(3);
    FoodPtr cola = Dish(6);
    EXPECT_TRUE(c->IsNeedFood(burger.get()));
    EXPECT_FALSE(c->IsNeedFood(cola.get())) << "not in its order";
    c->CurPatience = 0;
    EXPECT_FALSE(c->IsNeedFood(burger.get()));
    // Drops earlier lines, so the warning has to come from the landing below.
    log.Clear();
    // The landing is checked separately from the need: a dish can be accepted and the patience run
    // out before it arrives.
    EXPECT_FALSE(c->OnServedSuccess(burger.get(), {}));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "Serve fail, CurPatience = 0"));
    EXPECT_EQ(c->FoodPriceTotal, 0);
    burger->Recovery();
    cola->Recovery();
}

// The scorched dish is refused without touching the order: its single entry stays, so the customer
// still waits for that food.
TEST_F(CustomerTest, ABurntDishPaysNothingAndLeavesTheOrder) {
    auto c = Seated(1);
    FoodPtr dish = Dish(3);
    dish->IsScorched = true;
    EXPECT_FALSE(c->OnServedSuccess(dish.get(), {}));
    EXPECT_EQ(c->FoodPriceTotal, 0);
    EXPECT_EQ(c->OrderFoodList.size(), 1u);
    dish->Recovery();
}

// ------------------------------------------------------------ bubbles and leaving

TEST_F(CustomerTest, ARequestThatCannotShowStopsTheWait) {
    // Made but not born, so it has no avatar to hang a bubble on. Requesting has to end at once,
    // because no bubble will ever report its close.
    auto noAvatar = Make(4);
    noAvatar->OnRequestBegin();
    EXPECT_FALSE(noAvatar->IsCustomerRequesting()) << "no avatar, no bubble: nothing to wait for";
    EXPECT_EQ(ErrorLines("No UIRequestItem"), 1);

    auto c = Make(4);
    c->OnBorn({2, 5}, false);
    c->OnRequestBegin();
    EXPECT_TRUE(c->IsCustomerRequesting());
    ASSERT_TRUE(c->mUIRequestItem);
    // The close comes in two steps: the bubble reports that its time is up, which ends the wait,
    // and the customer's own hide call then lets go of it.
    Seconds(1.25f);
    EXPECT_FALSE(c->IsCustomerRequesting()) << "the bubble reported its close";
    EXPECT_TRUE(c->mUIRequestItem) << "it stays until its owner closes it";
    c->HideRequestUI();
    EXPECT_FALSE(c->mUIRequestItem);
}

TEST_F(CustomerTest, LeavingClosesTheRequestAndGivesTheAvatarBack) {
    auto c = Make(4);
    c->OnBorn({2, 5}, false);
    c->OnRequestBegin();
    // Copies of the references, taken because leaving clears the customer's own; through them the
    // test can see that both objects were switched off.
    engine::Ref<UIRequestItem> request = c->mUIRequestItem;
    engine::Ref<RoleRender> avatar = c->RoleRenderAgent;
    ASSERT_TRUE(request && avatar);
    c->OnLeaveEnd();
    EXPECT_FALSE(c->mUIRequestItem);
    EXPECT_FALSE(request->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_FALSE(c->RoleRenderAgent);
    EXPECT_FALSE(avatar->gameObject()->activeSelf());
    EXPECT_TRUE(c->mIsLeaveEnd);
}

TEST_F(CustomerTest, CallbacksLandingAfterTheCustomerWentDoNothing) {
    auto c = Make(4);
    c->OnBorn({2, 5}, false);
    c->OnRequestBegin();
    engine::Ref<UIRequestItem> request = c->mUIRequestItem;
    ASSERT_TRUE(request);
    // The fixture's list shares ownership, so both it and the local pointer must let go before the
    // customer is really destroyed.
    customers.clear();
    c.reset();  // gone with its request still up
    // Runs past the 1.25 s by which the request bubble has reported its close in the earlier test.
    Seconds(1.5f);
    SUCCEED() << "the request's close found no customer";

    auto d = Seated(1);
    engine::Ref<RoleRender> avatar = d->RoleRenderAgent;
    d->CheckCelebrate();
    RoleEventListener* listener = avatar->EventListener.Get();
    ASSERT_TRUE(listener && listener->mOnCheckOrderCallback);
    // The avatar may serve another customer later, so a callback left on its listener would still
    // belong to the one that has gone.
    d->OnLeaveEnd();
    EXPECT_FALSE(listener->mOnCheckOrderCallback) << "the avatar went back without it";
}

TEST_F(CustomerTest, TheCheckOrderClipSeatsTheAvatarAgainAfterOneSecond) {
    auto c = Seated(1);
    c->CheckCelebrate();
    RoleRender* avatar = c->RoleRenderAgent.Get();
    EXPECT_EQ(avatar->AnimatorController->GetInteger("victory"), 0) << "order not yet served";
    // The clip lasts one second, so 0.9 s is just before its end and the further 0.2 s just after.
    Seconds(0.9f);
    EXPECT_FALSE(c->IsCelebrateEnd());
    Seconds(0.2f);
    EXPECT_TRUE(c->IsCelebrateEnd());
    EXPECT_TRUE(avatar->IsAnimeState(RoleAnimeState::Sit));
}

TEST_F(CustomerTest, TheBubbleHoldsTheOrderAndClosesWithItsFoods) {
    auto c = Seated(1, {3, 5});
    UICustomerOrderItem* bubble = c->mUIOrderItem.Get();
    ASSERT_TRUE(bubble && c->IsOrderState());
    // Compares pointers: a slot shows the very food object held in the order list, not another of
    // the same id.
    EXPECT_EQ(bubble->OrderFoodItems[0]->FoodAgent(), c->OrderFoodList[0]);
    EXPECT_EQ(bubble->OrderFoodItems[1]->FoodAgent(), c->OrderFoodList[1]);
    EXPECT_FALSE(bubble->OrderFoodItems[2]->gameObject()->activeSelf()) << "a slot without food stays hidden";
    // Cancelling clears the customer's reference, so the checks on the hidden bubble go through
    // the pointer taken earlier.
    c->CancelOrder();
    EXPECT_FALSE(c->mUIOrderItem);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_FALSE(bubble->OrderFoodItems[0]->FoodAgent());
}

}  // namespace
}  // namespace customertest
