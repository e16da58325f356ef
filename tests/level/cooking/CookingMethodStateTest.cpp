/*
 * Steps cooking methods through Idle, Prepare, Cooking and Done, and checks when each change comes
 * and what keeps finished food from burning. Cooking time here is a count of ContentsUpdate calls
 * of 1/64 s, not of engine frames. Feed builds a one-station stage, starts its method and spends
 * the first update, which later counts must include. Results are read from the method's state, the
 * station's progress bar and the level's burn count.
 */
#include <gtest/gtest.h>

#include "level/cooking/CookingMethod.h"
#include "level/cooking/CookingMethodStateCooking.h"
#include "level/food/FoodMount.h"
#include "level/station/ContentGroup.h"
#include "tests/level/StationFixture.h"

namespace stationtest {
namespace {

using State = CookingMethodStateType;

class StateTest : public StationFixture {
protected:
    /// One station of the row, fed its raw patty; its method has entered Cooking after this.
    CookingMethod* Feed(int contentId, int reduce = 0) {
        // Replaces the whole stage, so a method returned by an earlier call no longer belongs to
        // area 1 and must be fetched again.
        UseStations({contentId});
        // Set before the start, so the time held by the Cooking state already includes the
        // reduction.
        Station(1)->SetInitReduceCookTime(reduce);
        auto* m = dynamic_cast<CookingMethod*>(Station(1)->CookingMethodList.at(0).get());
        std::vector<engine::Ref<Content>> took;
        int used = 0;
        EXPECT_TRUE(Station(1)->StartMethod(m->mCurMethodId, 1, 1, took, used));
        lm->ContentsUpdate(kStep);  // the state asked for is entered, and counts its first step
        return m;
    }
    float CookTime(CookingMethod* m) const {
        // The cast is unchecked: use this only on a method that has a Cooking state.
        return static_cast<CookingMethodStateCooking*>(m->GetState(State::Cooking))->mCookTime;
    }
};

TEST_F(StateTest, TheBarReachesOneAtTheFirstUpdateThatCountedTheWholeTimeAndDoneFollows) {
    LoadStage();
    CookingMethod* m = Feed(110);  // 10 s, never burns
    ASSERT_EQ(m->GetCurrentStateType(), State::Cooking);
    EXPECT_TRUE(Station(1)->ProgressActive());
    EXPECT_FALSE(Station(1)->IsProgressRed());
    // 640 updates of 1/64 s are 10 s; the first already ran in Feed.
    for (int i = 1; i < 639; ++i) lm->ContentsUpdate(kStep);
    // Feed's update and the 638 of the loop make 639 of 640, so the bar is one step short.
    EXPECT_LT(Station(1)->ProgressValue(), 1.0f);
    lm->ContentsUpdate(kStep);
    // 1/64 is exact in binary, so 640 steps add up to 10 without rounding and the bar can be
    // compared for equality.
    EXPECT_EQ(Station(1)->ProgressValue(), 1.0f);
    EXPECT_EQ(m->GetCurrentStateType(), State::Cooking);
    lm->ContentsUpdate(kStep);
    EXPECT_EQ(m->GetCurrentStateType(), State::Done);
    EXPECT_EQ(m->OutputCount(), 1);
}

TEST_F(StateTest, FastCookingCutsTheTimeInSinglePrecision) {
    LoadStage();
    struct Case {
        int reduce;
        float seconds;
        bool bar;
    };
    // The reduction is a percentage: 20 turns 10 s into 8 s, and 100 leaves no time to cook and so
    // no bar to show.
    for (const Case& c : {Case{0, 10, true}, Case{20, 8, true}, Case{100, 0, false}}) {
        SCOPED_TRACE(c.reduce);
        CookingMethod* m = Feed(110, c.reduce);
        EXPECT_EQ(CookTime(m), c.seconds);
        EXPECT_EQ(Station(1)->ProgressActive(), c.bar);
        if (!c.bar) {
            lm->ContentsUpdate(kStep);
            EXPECT_EQ(m->GetCurrentStateType(), State::Done) << "done in the update after cooking starts";
        }
    }
}

TEST_F(StateTest, NoBurnTimeSuperStateAndTheGuideMarkKeepFinishedFoodForever) {
    LoadStage();
    struct Case {
        const char* name;
        int contentId;
        bool super, guide;
    };
    // Row 102 cooks for 8 s and burns 6 s later, so without its flag it would burn at about 14 s.
    for (const Case& c : {Case{"BurnTime 0", 110, false, false}, Case{"super cooker", 102, true, false},
                          Case{"guide mark", 102, false, true}}) {
        SCOPED_TRACE(c.name);
        CookingMethod* m = Feed(c.contentId);
        Station(1)->SetIsSuperState(c.super);
        Station(1)->IsGuide = c.guide;
        // 40 s of updates, well past those 14 s. The flags were set while the food was still
        // cooking, before Done is reached.
        for (int i = 0; i < 64 * 40; ++i) lm->ContentsUpdate(kStep);
        EXPECT_EQ(m->GetCurrentStateType(), State::Done);
        EXPECT_FALSE(Station(1)->ProgressActive()) << "no red bar";
    }
    // The score sheet is made once per test, so one check after the loop covers all three cases.
    EXPECT_EQ(Result()->BurnCount, 0);
}

TEST_F(StateTest, TimersStandOutsideTheRunningStates) {
    LoadStage();
    CookingMethod* m = Feed(102);
    for (int i = 0; i < 64; ++i) lm->ContentsUpdate(kStep);
    const float progress = Station(1)->ProgressValue();
    // Twenty seconds would be enough to cook and burn the patty if engine frames alone moved the
    // timers.
    Tick(64 * 20);  // level frames without the station update: paused, or a state that does not cook
    EXPECT_EQ(Station(1)->ProgressValue(), progress);
    EXPECT_EQ(m->GetCurrentStateType(), State::Cooking);
}

TEST_F(StateTest, StatesOfEachKindInTheirOrder) {
    LoadStage();
    // Areas are numbered from 1 in list order: 101 is area 1, and 110 is area 8.
    UseStations({101, 102, 106, 107, 111, 109, 103, 110});
    auto states = [&](int area, size_t child = 0) {
        Content* c = Station(area);
        // Area 7 is the plate group; the method looked at belongs to one of its open plates, not
        // to the group.
        if (area == 7) c = dynamic_cast<ContentGroup*>(c)->OpenContents()[child].Get();
        return dynamic_cast<CookingMethod*>(c->CookingMethodList.at(0).get())->StateTypes();
    };
    using V = std::vector<State>;
    EXPECT_EQ(states(1), (V{State::Idle, State::Done}));
    EXPECT_EQ(states(2), (V{State::Idle, State::Cooking, State::Done, State::Burn}));
    EXPECT_EQ(states(3), (V{State::Idle, State::Cooking, State::Done}));
    EXPECT_EQ(states(4), (V{State::Idle, State::Cooking, State::Done, State::Burn}));
    EXPECT_EQ(states(5), (V{State::Idle, State::Prepare, State::Cooking, State::Done, State::Burn}));
    EXPECT_EQ(states(6), (V{State::Idle, State::Done}));
    EXPECT_EQ(states(7), (V{State::Idle}));
    EXPECT_EQ(states(8), (V{State::Idle, State::Cooking, State::Done})) << "BurnTime 0: no burn state";
    EXPECT_EQ(Station(3)->CurrentMethod, Station(3)->CookingMethodList[0].get()) << "a machine is current at once";
}

TEST_F(StateTest, ATwoInputCookerWaitsForBothIngredients) {
    LoadStage();
    UseStations({111});
    auto* m = dynamic_cast<CookingMethod*>(Station(1)->CookingMethodList.at(0).get());
    std::vector<engine::Ref<Content>> took;
    int used = 0;
    ASSERT_TRUE(Station(1)->StartMethod(24, 1, 1, took, used));
    EXPECT_FALSE(Station(1)->StartMethod(24, 1, 1, took, used)) << "one of each";
    lm->ContentsUpdate(kStep);
    EXPECT_EQ(m->GetCurrentStateType(), State::Idle);
    // Food 7 is the other ingredient of method 24; the refused second patty above did not take its
    // place.
    ASSERT_TRUE(Station(1)->StartMethod(24, 7, 1, took, used));
    lm->ContentsUpdate(kStep);
    EXPECT_EQ(m->GetCurrentStateType(), State::Prepare);
    lm->ContentsUpdate(kStep);
    EXPECT_EQ(m->GetCurrentStateType(), State::Cooking) << "prepare lasts one update";
    EXPECT_TRUE(Station(1)->GetFoodMount(1)->HasFood()) << "the food shows on the last input's mount";
}

}  // namespace
}  // namespace stationtest
