/*
 * Sends food from station to station by taps and hand-ons, and checks where it ends up, what it
 * costs and whether it burns. Tap only delivers the touch: the following Frame runs one tap task
 * and then updates the stations, so each tap needs its own Frame before anything is checked.
 * UseStations numbers areas from 1 in list order and replaces the stage, so M and Plates look
 * stations up afresh. Saved levels and the burn count outlive such a replacement within a test.
 */
#include <gtest/gtest.h>

#include "data/save/StageLocalData.h"
#include "level/cooking/CookingMethod.h"
#include "level/cooking/CookingMethodDish.h"
#include "level/cooking/CookingMethodStateCooking.h"
#include "level/food/Food.h"
#include "level/food/FoodMount.h"
#include "level/stage/StageContext.h"
#include "level/station/ContentGroup.h"
#include "level/station/DishManager.h"
#include "tests/level/StationFixture.h"

namespace stationtest {
namespace {

using engine::LogLevel;
using State = CookingMethodStateType;

class CookingTest : public StationFixture {
protected:
    // Null when the method at that index is of a type with no CookingMethod behind it, as in row
    // 108.
    CookingMethod* M(int areaId, size_t index = 0) const {
        return dynamic_cast<CookingMethod*>(Station(areaId)->CookingMethodList.at(index).get());
    }
    // Only the open plates, in group order: two of the four at level 1. The area must hold a
    // group, since the cast is not checked.
    std::vector<Content*> Plates(int areaId) const {
        std::vector<Content*> out;
        for (const auto& p : dynamic_cast<ContentGroup*>(Station(areaId))->OpenContents()) out.push_back(p.Get());
        return out;
    }
    // 0 means an empty plate, or a station whose first method is not a dish.
    int PlateFood(Content* plate) const {
        auto* dish = dynamic_cast<CookingMethodDish*>(plate->CookingMethodList.at(0).get());
        return dish && dish->CurFood ? dish->CurFood->Id() : 0;
    }
};

TEST_F(CookingTest, BoxGrillPlateToppingEndToEnd) {
    // Must come before LoadStage, because the level manager reads the level when it starts.
    SetLevel(100301);  // the cheese tray is open
    LoadStage();
    UseStations({101, 102, 103, 104});
    Tap(1);
    Frame();
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{1}) << "the grill took the raw patty";
    EXPECT_EQ(M(1)->GetCurrentStateType(), State::Idle) << "the box reset";
    Frame();
    EXPECT_EQ(M(2)->GetCurrentStateType(), State::Cooking);
    ASSERT_NE(Station(2)->GetFoodMount(0)->CurFood, nullptr);
    EXPECT_EQ(Station(2)->GetFoodMount(0)->CurFood->Id(), 2) << "the grill shows what it makes";
    EXPECT_TRUE(Station(2)->ProgressActive());

    // 8 s is 512 updates. Cooking had counted at least one by now, so 512 more reach the 513th,
    // the one that turns a full bar into Done.
    Seconds(8);
    ASSERT_EQ(M(2)->GetCurrentStateType(), State::Done);
    EXPECT_EQ(M(2)->OutputCount(), 1);
    EXPECT_TRUE(Station(2)->IsProgressRed()) << "the red bar counts down to burning";

    Tap(2);
    Frame(2);
    const auto plates = Plates(3);
    EXPECT_EQ(PlateFood(plates[0]), 3) << "the first free plate holds the burger";
    EXPECT_EQ(PlateFood(plates[1]), 0);
    EXPECT_EQ(M(2)->GetCurrentStateType(), State::Idle);
    EXPECT_TRUE(lm->HasFoodDished(3));

    Tap(4);
    Frame();
    EXPECT_EQ(PlateFood(plates[0]), 5) << "the topping turned it into a cheeseburger";
    EXPECT_EQ(plates[0]->CurrentMethod->OutputFoodId(), 5);

    Tap(3);
    Frame();
    EXPECT_EQ(PlateFood(plates[0]), 5) << "nobody ordered it: the plate keeps it";
    EXPECT_EQ(std::make_shared<Food>(5)->GetPrice(), 14) << "raw patty 10 + cheese 4";
    // Only the raw patty goes up, from 10 to 12; the cheese stays at 4, which gives 16.
    Save()->SetFoodLevel(1, 2);
    EXPECT_EQ(std::make_shared<Food>(5)->GetPrice(), 16) << "each part at its saved level";
}

TEST_F(CookingTest, UpgradeRowsSetTimesAndBatchButAZeroKeepsTheMethodRow) {
    LoadStage();
    UseStations({102});
    EXPECT_EQ(M(1)->CookTime, 8) << "level 1's CookTime 0 keeps the row's";
    EXPECT_EQ(M(1)->BurnTime, 6);
    EXPECT_EQ(M(1)->mCanOutputCount, 1);
    Save()->SetContentLevel(102, 2);
    // The saved level is read when a station is set up, so the stage is built again to pick up
    // level 2.
    UseStations({102});
    EXPECT_EQ(M(1)->CookTime, 5);
    EXPECT_EQ(M(1)->BurnTime, 6);
    EXPECT_EQ(M(1)->mCanOutputCount, 3);
    Station(1)->StartMethod(12, 1, 1, M(1)->mNextContentList, *std::make_unique<int>(0).get());
    // Slightly over the upgraded 5 s, because Done follows one update after the bar is full.
    Seconds(5.1f);
    EXPECT_EQ(M(1)->OutputCount(), 3) << "a batch of three";
    Save()->SetContentLevel(102, 3);
    // Resetting reads the level too, without replacing the station.
    Station(1)->ResetAllState(Save());
    EXPECT_EQ(M(1)->CookTime, 4) << "a restart reads the saved level again";
    EXPECT_EQ(M(1)->BurnTime, 9);
}

TEST_F(CookingTest, ABatchOfTwoFillsTheFirstTwoIdleStationsInAreaOrder) {
    LoadStage();
    UseStations({105, 102, 102, 102});
    Tap(1);
    Frame();
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{1});
    EXPECT_EQ(Station(3)->InputFoodIdList, std::vector<int>{1});
    EXPECT_TRUE(Station(4)->InputFoodIdList.empty());
    // One grill is still idle, so only one patty of this batch of two finds a taker.
    Tap(1);
    Frame();
    EXPECT_EQ(Station(4)->InputFoodIdList, std::vector<int>{1}) << "the busy grills are passed over";
    Tap(1);
    Frame();
    EXPECT_EQ(M(1)->GetCurrentStateType(), State::Idle) << "nobody needs it: nothing happens";
}

TEST_F(CookingTest, UnknownMethodTypesRefuseEverything) {
    LoadStage();
    UseStations({108, 102});
    Content* odd = Station(1);
    ASSERT_EQ(odd->CookingMethodList.size(), 3u);
    for (const auto& m : odd->CookingMethodList) {
        EXPECT_EQ(dynamic_cast<CookingMethod*>(m.get()), nullptr) << "a bare method";
        EXPECT_EQ(m->GetCurrentStateType(), State::Invalid);
        // Starts away from zero to show that a refusal also clears the count.
        int used = 5;
        EXPECT_FALSE(m->StartMethod(1, 1, used));
        EXPECT_EQ(used, 0);
        EXPECT_FALSE(m->BeginCook());
    }
    EXPECT_FALSE(odd->StartCookTask(lm->TaskManagement.get()));
    EXPECT_EQ(odd->CurrentMethod, nullptr);
}

TEST_F(CookingTest, ADispenserWithoutNextMethodPutsItsFoodOnAFreePlate) {
    LoadStage();
    UseStations({119, 103});
    const auto plates = Plates(2);
    Tap(1);
    Frame();
    Tap(1);
    Frame();
    EXPECT_EQ(PlateFood(plates[0]), 3);
    EXPECT_EQ(PlateFood(plates[1]), 3);
    // Two of the four plates are open and both are full, so the queue of filled plates must stay
    // at two.
    Tap(1);
    Frame();
    EXPECT_EQ(lm->mDishManager->DishMethodQueue.size(), 2u) << "every plate busy: the tap does nothing";
}

TEST_F(CookingTest, ATopAndTheOlderOfTwoPlates) {
    SetLevel(100301);
    LoadStage();
    UseStations({103, 104});
    auto patty = std::make_shared<Food>(2);
    // Dished directly, with no grill involved. The order of the two calls makes the first plate
    // the older one.
    lm->DishFood(patty.get());
    lm->DishFood(patty.get());
    const auto plates = Plates(1);
    Tap(2);
    Frame();
    EXPECT_EQ(PlateFood(plates[0]), 5) << "the plate filled first is finished first";
    EXPECT_EQ(PlateFood(plates[1]), 3);
}

// ------------------------------------------------------------------ mends

TEST_F(CookingTest, AHandOnNobodyTakesKeepsTheOutputAndATapOffersItAgain) {
    LoadStage();
    UseStations({107, 102});
    int used = 0;
    std::vector<engine::Ref<Content>> took;
    // Started by hand so that its 8 s of cooking outlast the press's 3 s.
    ASSERT_TRUE(Station(2)->StartMethod(12, 1, 1, took, used)) << "the grill is busy with its own patty";
    Tap(1);
    Frame();
    Seconds(3.1f);
    ASSERT_EQ(M(1)->GetCurrentStateType(), State::Done);
    EXPECT_TRUE(M(1)->HaveOutput()) << "the grill could not take it: the press keeps it";
    // Frees the grill within the press's 4 s burn time, so the kept patty is still there to be
    // offered.
    M(2)->ResetState(true);
    Frame();
    Tap(1);
    Frame();
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{1}) << "the tap handed it on";
    EXPECT_FALSE(M(1)->HaveOutput());
}

TEST_F(CookingTest, ACookerWhoseHandOnIsTakenKeepsNoCopy) {
    LoadStage();
    UseStations({120, 112, 113});
    Tap(1);
    Frame();
    Seconds(2.1f);
    EXPECT_EQ(Station(3)->InputFoodIdList, std::vector<int>{2}) << "the next cooker took the patty";
    EXPECT_FALSE(M(2)->HaveOutput());
    EXPECT_EQ(M(2)->GetCurrentStateType(), State::Idle);
    Seconds(5);
    EXPECT_EQ(Result()->BurnCount, 1) << "only the next cooker's food burns";
    // The count alone does not tell whose food burned, so the station is checked as well.
    EXPECT_EQ(Result()->BurnContent.Get(), Station(3));
}

TEST_F(CookingTest, MachinesDoneWithNothingLeftStartAgainRatherThanStallOrBurn) {
    LoadStage();
    UseStations({114, 115});
    // No tap comes first: the machine in area 1 starts by itself.
    Seconds(2.2f);
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{6}) << "the machine handed its batch on";
    EXPECT_EQ(M(1)->GetCurrentStateType(), State::Cooking) << "and cooks again";

    UseStations({107, 102});
    Tap(1);
    Frame();
    Seconds(3.1f);
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{1});
    EXPECT_EQ(M(1)->GetCurrentStateType(), State::Idle) << "the press does not wait in done";
    // Five seconds outlast the press's 4 s burn time but not the grill's 8 s of cooking and 6 s of
    // burning, so any burn counted here would be the press's.
    Seconds(5);
    EXPECT_EQ(Result()->BurnCount, 0) << "it burns nothing it no longer has";
}

TEST_F(CookingTest, ALockedStationTakesNoFood) {
    LoadStage();
    UseStations({101, 118, 102});
    ASSERT_TRUE(Station(2)->IsLocked);
    int used = 7;
    std::vector<engine::Ref<Content>> took;
    // The lock is tried both ways: by a direct start here, and by the box's tap below, which
    // passes on to area 3.
    EXPECT_FALSE(Station(2)->StartMethod(12, 1, 1, took, used));
    EXPECT_EQ(used, 0);
    Tap(1);
    Frame();
    EXPECT_TRUE(Station(2)->InputFoodIdList.empty());
    EXPECT_EQ(Station(3)->InputFoodIdList, std::vector<int>{1});
    // Longer than the 14 s an open grill needs to cook and burn, so food in the locked one would
    // have raised the count to two.
    Seconds(20);
    EXPECT_EQ(Result()->BurnCount, 1) << "only the open grill burns";
}

TEST_F(CookingTest, PlatesRegisterOnceAcrossRestarts) {
    LoadStage();
    // This test keeps the layout's own stations, whose plate group has two open plates.
    EXPECT_EQ(lm->mDishManager->DishContentList.size(), 2u);
    stage->ResetAllContent();
    stage->ResetAllContent();
    EXPECT_EQ(lm->mDishManager->DishContentList.size(), 2u);
    auto patty = std::make_shared<Food>(2);
    lm->DishFood(patty.get());
    // One patty fills one plate, so a single entry is expected after the two resets.
    EXPECT_EQ(lm->mDishManager->DishMethodQueue.size(), 1u) << "the plate still takes food";
}

TEST_F(CookingTest, ARecipeCycleStopsSixteenDeep) {
    LoadStage();
    std::vector<int> raws;
    // The search from food 90 never arrives at a raw food, so the depth limit ends it and the list
    // stays empty. The price is a sum over raw parts and therefore comes to 0.
    Food::GetFoodRaws(StageContext::Tables(), raws, 90);
    EXPECT_TRUE(raws.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "食物原料查找超过 16 层，停止查找，foodId：90"));
    EXPECT_EQ(std::make_shared<Food>(90)->GetPrice(), 0);
}

}  // namespace
}  // namespace stationtest
