/*
 * Drives the food pool, its foods, their pictures and a mount inside a loaded stage. LoadStage
 * comes first in each test, because Pool() reaches the pool through the stage's level manager.
 * Preloading runs its first batch inside the call and the rest on later ticks, so tests step
 * frames with Tick and count callbacks. Recycling is checked through the lengths of the free
 * queues, compared with a count read earlier in the same test, so whatever the stage load left
 * there does not matter.
 */
#include <gtest/gtest.h>

#include "data/save/StageLocalData.h"
#include "data/tables/FoodData.h"
#include "level/food/Food.h"
#include "level/food/FoodGroup.h"
#include "level/food/FoodItem.h"
#include "level/food/FoodLevel.h"
#include "level/food/FoodMount.h"
#include "level/food/FoodPool.h"
#include "tests/level/StationFixture.h"

namespace stationtest {
namespace {

using engine::LogLevel;

class FoodTest : public StationFixture {
protected:
    FoodPool& Pool() const { return *lm->FoodPoolAgent; }
};

// Five foods with 3 + 2 parts each give 25 parts, which makes eight full batches of three and a
// ninth holding the one part left.
TEST_F(FoodTest, TwentyFivePartsLoadInNineBatchesOfThreeAndTheFlagFollowsAFrameLater) {
    LoadStage();
    std::vector<FoodData> foods(5);
    for (FoodData& f : foods) {
        f.SceneIconAssembleList = std::vector<int>{1, 2, 3};
        f.OrderIconAssembleList = std::vector<int>{4, 5};
    }
    int calls = 0;
    Pool().PreLoadFoodIcon(&foods, 10, [&] { ++calls; });
    EXPECT_TRUE(Pool().StartPreLoadFoodIcon);
    EXPECT_EQ(calls, 1) << "the first batch runs at once";
    // One batch ran inside the call and eight ticks run the others: 1 + 8 = 9. The over flag is
    // still down then; the next tick raises it without another callback.
    Tick(8);
    EXPECT_EQ(calls, 9);
    EXPECT_FALSE(Pool().PreLoadFoodIconOver);
    Tick();
    EXPECT_EQ(calls, 9);
    EXPECT_TRUE(Pool().PreLoadFoodIconOver);
}

TEST_F(FoodTest, FoodsWithoutPartsFinishAtOnceAndNoListCallsBackOnly) {
    LoadStage();
    std::vector<FoodData> foods(2);
    int calls = 0;
    Pool().PreLoadFoodIcon(&foods, 10, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Pool().PreLoadFoodIconOver);

    // A second pool is needed because the first one has already started a preload. With a null
    // list the callback still runs, so a caller waiting on it goes on, but neither the start flag
    // nor a batch follows.
    FoodPool other(lm);
    other.PreLoadFoodIcon(nullptr, 10, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(other.StartPreLoadFoodIcon);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到食物数据列表"));
}

TEST_F(FoodTest, NinePictureGroupsAreReadyOnTheFourthStep) {
    LoadStage();
    const size_t before = Pool().FreeGroupCount();
    int calls = 0;
    Pool().PreloadFoodGroup(3, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    Tick(2);
    EXPECT_EQ(calls, 3);
    // The third callback comes with the flag still down, so a caller must wait for the flag and
    // not count callbacks.
    EXPECT_FALSE(Pool().PreLoadFoodGroupOver);
    Tick();
    EXPECT_TRUE(Pool().PreLoadFoodGroupOver);
    EXPECT_EQ(Pool().FreeGroupCount() - before, 9u);
}

TEST_F(FoodTest, APartShowsTheVisualOfTheSavedFoodLevelCappedAtWhatItHas) {
    LoadStage();
    // The saved level 3 is above the two visuals of the part, so min(3, 2) = 2 is shown. Levels
    // count from 1 and ObjFoodLevels from 0, hence index 1 is active.
    Save()->SetFoodLevel(1, 3);
    auto food = Pool().GetFoodClass(2);  // patty: one part "Patty" with two visuals
    engine::GameObject* picture = food->GetObjFood(Food::FoodState::Done);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(food->Picture()->mFoodItems.size(), 1u);
    FoodItem* part = food->Picture()->mFoodItems[0].Get();
    EXPECT_EQ(part->CurrentLevel(), 2);
    EXPECT_FALSE(part->ObjFoodLevels[0]->activeSelf());
    EXPECT_TRUE(part->ObjFoodLevels[1]->activeSelf());
    EXPECT_EQ(part->CurrentFoodLevel()->State(), FoodLevel::FoodAnimeState::CookDone);
}

TEST_F(FoodTest, ABurntFoodLooksBurntWhateverItIsAskedFor) {
    LoadStage();
    auto food = Pool().GetFoodClass(3);
    // The scorched mark overrides the requested state: Done is asked for, yet both parts and the
    // food itself end in Burn.
    food->IsScorched = true;
    food->GetObjFood(Food::FoodState::Done);
    ASSERT_EQ(food->Picture()->mFoodItems.size(), 2u) << "bun and patty";
    for (const auto& part : food->Picture()->mFoodItems)
        EXPECT_EQ(part->CurrentFoodLevel()->State(), FoodLevel::FoodAnimeState::Burn);
    EXPECT_EQ(food->mState, Food::FoodState::Burn);
}

TEST_F(FoodTest, RecoveringTwiceQueuesOnceAndDroppedFoodsGiveTheirPictureBack) {
    LoadStage();
    const size_t freeFoods = Pool().FreeFoodCount();
    auto food = Pool().GetFoodClass(2);
    food->Recovery();
    // A second entry for the same food would let the pool hand one object to two holders.
    food->Recovery();
    EXPECT_EQ(Pool().FreeFoodCount(), freeFoods + 1);
    EXPECT_EQ(food->FoodDataAgent, nullptr) << "a recovered food is reset";

    // Puts at least one group in the queue, so the food below draws its picture from there and the
    // count drops by one.
    Pool().RecoveryFoodGroup(Pool().GetFoodGroup());
    const size_t freeGroups = Pool().FreeGroupCount();
    ASSERT_GE(freeGroups, 1u);
    {
        // This food is never recovered by hand. Losing its last shared pointer at the end of the
        // block is what returns the picture.
        auto dropped = std::make_shared<Food>(3);
        dropped->GetObjFood();
        EXPECT_EQ(Pool().FreeGroupCount(), freeGroups - 1);
    }
    EXPECT_EQ(Pool().FreeGroupCount(), freeGroups) << "the dropped food's picture is back in the queue";
    FoodGroup* group = Pool().GetFoodGroup();
    Pool().RecoveryFoodGroup(group);
    Pool().RecoveryFoodGroup(group);
    EXPECT_EQ(Pool().FreeGroupCount(), freeGroups);
}

TEST_F(FoodTest, MountsShowAndGiveBackTheirFood) {
    LoadStage();
    engine::GameObject* go = engine::GameObject::Create("Mount");
    auto* mount = go->AddComponent<FoodMount>();
    mount->AddFood(1);
    ASSERT_TRUE(mount->HasFood());
    EXPECT_EQ(mount->CurFood->Picture()->transform()->parent(), go->transform());
    // The extra pointer keeps the food alive past RemoveFood, so the growth of the free queue
    // comes from recovery and not from destruction.
    FoodPtr held = mount->CurFood;
    mount->AddFood(6);
    EXPECT_EQ(mount->CurFood, held) << "an occupied mount keeps its food";
    const size_t freeFoods = Pool().FreeFoodCount();
    mount->RemoveFood();
    EXPECT_FALSE(mount->HasFood());
    EXPECT_EQ(Pool().FreeFoodCount(), freeFoods + 1);
}

TEST_F(FoodTest, UnknownRowsAreNamedInTheLog) {
    LoadStage();
    // An unknown id still yields a food object. Its missing data is reported again, with another
    // message, when a picture is asked for.
    auto food = Pool().GetFoodClass(4242);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有找到食物数据，FoodID：4242"));
    food->GetObjFood();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到食物组装数据！！！"));
    std::vector<int> raws;
    Food::GetFoodRaws(nullptr, raws, 1);
    EXPECT_TRUE(raws.empty());
}

}  // namespace
}  // namespace stationtest
