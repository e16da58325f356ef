/*
 * Checks single stations and station groups on a loaded stage: which look a saved level selects,
 * which children a group opens, how touches and pushed food are shared out, and how press and take
 * animations run. Tests that need a certain station call UseStations with its row ids and fetch it
 * again by area number, because the stage is then filled anew. Saved levels are read when a
 * station is set up or reset, so they must be written before that. Animations advance only with
 * Tick, which is why many checks depend on the number of frames.
 */
#include <gtest/gtest.h>

#include "data/save/StageLocalData.h"
#include "level/cooking/CookingMethod.h"
#include "level/food/Food.h"
#include "level/station/ContentCheck.h"
#include "level/station/ContentGroup.h"
#include "level/station/ContentLevel.h"
#include "tests/level/StationFixture.h"

namespace stationtest {
namespace {

using engine::LogLevel;
using State = CookingMethodStateType;

class ContentTest : public StationFixture {
protected:
    // Gives null both for an area without a station and for a station that is not a group.
    ContentGroup* Group(int area) const { return dynamic_cast<ContentGroup*>(Station(area)); }
};

TEST_F(ContentTest, TheSavedLevelPicksTheVisualAndAnUnsavedStationShowsLevelOne) {
    LoadStage();
    Content* grill = Station(2);
    EXPECT_EQ(grill->Level, 1);
    EXPECT_TRUE(grill->ObjContentLevelList[0]->activeSelf());
    // The level is saved before UseStations, which sets up the station that will read it. Level 5
    // has no visual of its own, so it is cut to the 3 that exist, shown at index 2.
    Save()->SetContentLevel(102, 5);
    UseStations({102});
    grill = Station(1);
    EXPECT_EQ(grill->Level, 3) << "level 5 with three visuals shows the third";
    EXPECT_FALSE(grill->ObjContentLevelList[0]->activeSelf());
    EXPECT_TRUE(grill->ObjContentLevelList[2]->activeSelf());
    EXPECT_EQ(grill->ActiveContentLevel()->ContentAgent.Get(), grill);
    EXPECT_EQ(grill->ContentCollider->gameObject(), grill->ObjContentLevelList[2].Get()) << "its own collider";
}

// A locked station still follows its saved level: level 2 shows the locked look at index 1 and no
// normal look. It also refuses to start a cook task.
TEST_F(ContentTest, AStationOpeningLaterShowsTheLockedLookOfItsSavedLevel) {
    LoadStage();
    Save()->SetContentLevel(104, 2);
    UseStations({104});
    Content* cheese = Station(1);
    EXPECT_TRUE(cheese->IsLocked);
    EXPECT_FALSE(cheese->ObjLockedLevelList[0]->activeSelf());
    EXPECT_TRUE(cheese->ObjLockedLevelList[1]->activeSelf());
    EXPECT_FALSE(cheese->ObjContentLevelList[0]->activeSelf());
    EXPECT_FALSE(cheese->StartCookTask(lm->TaskManagement.get()));
}

TEST_F(ContentTest, AGroupOpensTheChildrenItsUpgradeAllowsAndShowsTheRestLocked) {
    LoadStage();
    ContentGroup* plates = Group(4);
    ASSERT_NE(plates, nullptr);
    ASSERT_EQ(plates->OpenContents().size(), 2u);
    EXPECT_FALSE(plates->IsLocked);
    auto child = [&](int i) { return plates->ObjContentList[static_cast<size_t>(i)]->GetComponent<Content>(); };
    EXPECT_FALSE(child(0)->IsLocked);
    EXPECT_TRUE(child(2)->IsLocked);
    EXPECT_TRUE(child(2)->gameObject()->activeSelf()) << "a closed child with locked looks is shown locked";
    EXPECT_FALSE(child(2)->ObjContentLevelList[0]->activeSelf());
    EXPECT_FALSE(child(2)->ObjLockedLevelList[0]->activeSelf()) << "the group is open: no locked look";
    EXPECT_FALSE(plates->ObjBgLock->activeSelf());
    EXPECT_TRUE(plates->ObjBgLevelList[0]->activeSelf());
    EXPECT_EQ(plates->CurrentBg(), plates->BgAnimeList[0].Get());
    // A child keeps its own order at 0 and carries the group's order separately, so it is sorted
    // relative to its group.
    EXPECT_EQ(child(0)->GroupOrder, plates->SortingOrder());
    EXPECT_EQ(child(0)->SortingOrder(), 0);

    Save()->SetContentLevel(103, 2);
    // Saving alone changes nothing on a placed group. The reset reads the level again, opens the
    // third child and switches to the second background.
    plates->ResetAllState(Save());
    EXPECT_EQ(plates->OpenContents().size(), 3u);
    EXPECT_TRUE(plates->ObjBgLevelList[1]->activeSelf());
}

TEST_F(ContentTest, TouchingBetweenChildrenPicksFinishedThenBurntThenFree) {
    LoadStage();
    UseStations({103});
    ContentGroup* plates = Group(1);
    Content* p1 = plates->OpenContents()[0].Get();
    Content* p2 = plates->OpenContents()[1].Get();
    // The midpoint between the two plates hits neither child, only the group, so the group itself
    // has to choose one.
    const engine::Vector3 gap = (p1->transform()->position() + p2->transform()->position()) * 0.5f;
    ASSERT_FALSE(p1->IsTouched(gap));
    ASSERT_FALSE(p2->IsTouched(gap));
    // IsTouched also makes the choice that GetTouchedContent returns, so it must be called again
    // after each change of state.
    EXPECT_TRUE(plates->IsTouched(gap));
    EXPECT_EQ(plates->GetTouchedContent(), p1) << "both free: the first";
    auto patty = std::make_shared<Food>(2);
    lm->DishFood(patty.get());  // p1 holds a burger now; plates never reach done
    EXPECT_TRUE(plates->IsTouched(gap));
    EXPECT_EQ(plates->GetTouchedContent(), p2) << "the current touched child is passed over";
    EXPECT_FALSE(plates->IsTouched({-5000, -5000, 0}));
}

TEST_F(ContentTest, AFoodPushedToAGroupIsTakenByAsManyChildrenAsTheCount) {
    LoadStage();
    UseStations({103});
    ContentGroup* plates = Group(1);
    Content* p1 = plates->OpenContents()[0].Get();
    Content* p2 = plates->OpenContents()[1].Get();
    std::vector<engine::Ref<Content>> took;
    int used = 0;
    // The count limits how many children may take the food, and the method reports that number in
    // used. Each call sets used afresh: the refused call below leaves 0, not the 1 from this call.
    EXPECT_TRUE(plates->StartMethod(13, 2, 1, took, used));
    EXPECT_EQ(used, 1);
    ASSERT_EQ(took.size(), 1u) << "a count of 1 is taken by the first child only";
    EXPECT_EQ(took[0].Get(), p1);
    EXPECT_FALSE(plates->StartMethod(99, 2, 1, took, used)) << "a method the group lacks";
    EXPECT_EQ(used, 0);

    // One update step lets the first child take food again. The list is then cleared by the test,
    // so that its size reflects the next call alone.
    lm->ContentsUpdate(kStep);
    took.clear();
    p2->InputFoodIdList = {2};  // the second child is busy
    // Two are asked for but only one child is free, and the call still succeeds. Callers have to
    // read used to learn that just one portion was taken.
    EXPECT_TRUE(plates->StartMethod(13, 2, 2, took, used));
    EXPECT_EQ(used, 1);
    ASSERT_EQ(took.size(), 1u);
    EXPECT_EQ(took[0].Get(), p1);
}

TEST_F(ContentTest, PressFeedbackGrowsOnceAndReturns) {
    LoadStage();
    Content* grill = Station(2);
    ContentCheck* check = grill->ContentClickCheck.Get();
    ASSERT_NE(check, nullptr);
    EXPECT_FLOAT_EQ(check->ScaleSize, 1.1f);
    engine::Transform* target = check->TransScaleTarget.Get();
    ASSERT_EQ(target, grill->ObjContentLevelList[0]->transform());
    grill->OnTouchEnded();
    EXPECT_FALSE(check->IsPressed()) << "a release without a press does nothing";
    grill->OnTouchBegan();
    Tick(8);
    const float grown = target->localScale().x;
    // Eight frames finish the growth to 1.1. If a second press started it over from the grown
    // size, the scale would differ after another eight frames.
    grill->OnTouchBegan();
    Tick(8);
    EXPECT_FLOAT_EQ(target->localScale().x, grown) << "a second press does not restart it";
    EXPECT_NEAR(grown, 1.1f, 1e-4);
    grill->OnTouchEnded();
    Tick(10);
    EXPECT_NEAR(target->localScale().x, 1.0f, 1e-4);
}

TEST_F(ContentTest, TheTakeAnimationRunsOnceAndReturnsToTheStateBeforeIt) {
    LoadStage();
    ContentLevel* visual = Station(2)->ActiveContentLevel();
    ASSERT_TRUE(visual->HasTakeFoodAnimation);
    visual->ChangeState(ContentLevel::ContentAnimeState::FoodDone);
    visual->OnTook();
    EXPECT_EQ(visual->CurrentState(), ContentLevel::ContentAnimeState::TakeFood);
    // While the take animation runs, a new state is stored as the one to return to and is not
    // queued. The two pending entries are therefore FoodDone and TakeFood, which reach the
    // animator as 2 and 9 on separate frames. FoodBurn becomes the current state only after the
    // clip has called back.
    visual->ChangeState(ContentLevel::ContentAnimeState::FoodBurn);
    EXPECT_EQ(visual->CurrentState(), ContentLevel::ContentAnimeState::TakeFood) << "only remembered";
    EXPECT_EQ(visual->PendingStates(), 2u);
    Tick();
    EXPECT_EQ(visual->Anime->GetInteger("state"), 2) << "one queued state per frame";
    Tick();
    EXPECT_EQ(visual->Anime->GetInteger("state"), 9);
    Tick(20);  // the take clip ends and calls back
    EXPECT_EQ(visual->CurrentState(), ContentLevel::ContentAnimeState::FoodBurn);
}

}  // namespace
}  // namespace stationtest
