// Straight walks over the stage, the avatar's facing and depth, and the avatar pool's weighted looks.
#include <gtest/gtest.h>

#include <fstream>

#include "data/registry/CommonFormManager.h"
#include "data/tables/CustomerAvatarData.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/twod/Renderer.h"
#include "level/customer/CustomerPool.h"
#include "level/customer/RoleEventListener.h"
#include "tests/level/customer/CustomerFixture.h"

namespace customertest {
namespace {

// Drives single customers by hand on the stage that CustomerFixture sets up and compares position,
// mirroring and sorting order with worked values. Walker() supplies a customer already born and
// ticked once, so its avatar can be read straight away; the tests then step it with Walking(dt) or
// turn it with WalkTo and Sit. AvatarPoolTest builds on the same fixture but talks to the level's
// CustomerPool, whose look weights change as avatars are created and recycled. Its draws go
// through the global engine::Random, so they are seeded or replaced by a scripted source before
// exact results are expected.
class MovementTest : public CustomerFixture {
protected:
    /// Row 1 (speed 1) born on tile (2, 5).
    std::shared_ptr<Customer> Walker() {
        auto c = Make(1);
        c->OnBorn({2, 5}, false);
        Tick();  // the avatar starts: its renderers take the depth
        return c;
    }
    static float ScaleX(const Customer& c) { return c.RoleRenderAgent->Skeleton->transform()->localScale().x; }
    static int Depth(const Customer& c) { return c.RoleRenderAgent->mRenderer->sortingOrder; }
};

TEST_F(MovementTest, FiveTilesAtSpeedOneTakeFiveSecondsAndAreHalfWayAtTwoAndAHalf) {
    auto c = Walker();
    const engine::Vector3 from = c->Pos();
    const engine::Vector3 to = from + engine::Vector3(300, 400, 0);  // 500 units: five tiles of 100
    ASSERT_TRUE(c->FindPath(to));
    // Walking accumulates time here, so it has to start at 0 for the step counts below to hold.
    c->WalkingTime = 0;
    EXPECT_FLOAT_EQ(c->mWalkDuration, 5.0f);
    // Nine steps make 2.25 s and the tenth makes 2.5 s, half of the 5 s. A quarter second is exact
    // in binary, so the twenty steps add up to 5 without rounding and arrival falls on the last
    // one.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(c->Walking(0.25f));
    EXPECT_FALSE(c->Walking(0.25f));
    EXPECT_NEAR(c->Pos().x, from.x + 150, 1e-3);
    EXPECT_NEAR(c->Pos().y, from.y + 200, 1e-3);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(c->Walking(0.25f));
    EXPECT_TRUE(c->Walking(0.25f)) << "arrives at 5 s";
    EXPECT_EQ(c->Pos(), to);
    // Arrival clears the timer, so a following walk does not start part-way along.
    EXPECT_EQ(c->WalkingTime, 0.0f);
}

TEST_F(MovementTest, AWalkOfNoLengthArrivesAtOnce) {
    auto c = Walker();
    // A path to the customer's own position still counts as found, and the first step must report
    // arrival although no time has passed.
    ASSERT_TRUE(c->FindPath(c->Pos()));
    EXPECT_TRUE(c->Walking(0.0f));
}

TEST_F(MovementTest, FacingFollowsTheWalkLeftMirrorsAndUpFacesRight) {
    auto c = Walker();
    const engine::Vector3 start = c->Pos();
    c->WalkTo(start + engine::Vector3(-10, 0, 0));
    EXPECT_EQ(ScaleX(*c), -1.0f);
    EXPECT_TRUE(c->RoleRenderAgent->IsAnimeState(RoleAnimeState::Walk));
    // There is no sideways movement here, yet the mirrored scale from the walk before must not
    // linger.
    c->WalkTo(c->Pos() + engine::Vector3(0, 10, 0));
    EXPECT_EQ(ScaleX(*c), 1.0f) << "straight up faces right";
    // Turns the avatar left again first; otherwise the scale would already be 1 and the seated
    // check would prove nothing.
    c->WalkTo(c->Pos() + engine::Vector3(-10, 0, 0));
    c->Sit();
    EXPECT_EQ(ScaleX(*c), 1.0f) << "a seated avatar faces right";
}

TEST_F(MovementTest, DepthIsTheStageRowPlusTwentyWalkingAndThirtySeated) {
    auto c = Walker();
    // One reading serves all three checks because the walk below goes sideways and keeps the same
    // height.
    const int row = stage->GetOrderByWorldPos(c->Pos());
    EXPECT_EQ(Depth(*c), row + 30) << "born standing";
    c->WalkTo(c->Pos() + engine::Vector3(10, 0, 0));
    EXPECT_EQ(Depth(*c), row + 20);
    c->Sit();
    EXPECT_EQ(Depth(*c), row + 30);
}

// ------------------------------------------------------------ the avatar pool

class AvatarPoolTest : public MovementTest {
protected:
    // The random source is global and the one installed below captures a test's locals by
    // reference, so it has to be removed before another test draws.
    ~AvatarPoolTest() override { engine::Random::SetSource(nullptr); }
    CustomerPool& Pool() { return *lm->CustomerPoolAgent; }
    /// Share of `id` over many seeded draws.
    double Share(const std::vector<int>& ids, int id) {
        // The fixed seed makes the share repeatable. At 3000 draws and a share of 2/3, one
        // standard deviation is about 0.009, so the 0.03 allowed is more than three of them.
        engine::Random::InitState(17);
        int hits = 0;
        const int draws = 3000;
        for (int i = 0; i < draws; ++i) hits += Pool().GetRandomAvatarId(&ids) == id ? 1 : 0;
        return static_cast<double>(hits) / draws;
    }
};

TEST_F(AvatarPoolTest, LooksNotOnStageAreFavouredNinetyNineToOne) {
    EXPECT_NEAR(Share({1, 1, 2}, 1), 2.0 / 3, 0.03) << "a look listed twice counts twice";

    RoleRender* onStage = nullptr;
    Pool().Create(Kettlemoor::CommonFormManager::GetAvatarData(1), [&](RoleRender* r) { onStage = r; });
    ASSERT_TRUE(onStage);
    // The exact draw: the total is 1 + 99 and only 0 picks the look on stage.
    std::vector<int> ranges;
    int answer = 0;
    // Notes the width of the requested range and returns the scripted answer, which makes the
    // choice exact.
    engine::Random::SetSource([&](int lo, int hi) {
        ranges.push_back(hi - lo);
        return answer;
    });
    const std::vector<int> two{1, 2};
    EXPECT_EQ(Pool().GetRandomAvatarId(&two), 1);
    answer = 1;
    // Look 1 covers just the value 0, so 1 is the first value that falls to look 2.
    EXPECT_EQ(Pool().GetRandomAvatarId(&two), 2);
    // The weights are now 1 + 1 + 99 = 101, and the answer 1 lands on the second entry of look 1.
    const std::vector<int> three{1, 1, 2};
    EXPECT_EQ(Pool().GetRandomAvatarId(&three), 1);
    // Three entries for three calls also show that a pick costs one draw.
    EXPECT_EQ(ranges, (std::vector<int>{100, 100, 101}));

    Pool().Recycle(onStage, Kettlemoor::CommonFormManager::GetAvatarData(1));
    EXPECT_EQ(Pool().mDicAvatarTypeWeight[1], CustomerPool::WEIGHT_MAX) << "given back: full weight again";
    // A null list and an empty one both give -1, so callers must check the id before using it.
    EXPECT_EQ(Pool().GetRandomAvatarId(nullptr), -1);
    const std::vector<int> none;
    EXPECT_EQ(Pool().GetRandomAvatarId(&none), -1);
}

TEST_F(AvatarPoolTest, PreloadPutsOneAvatarOfEveryLookIntoThePoolReset) {
    log.Clear();
    bool loaded = false;
    Pool().Preload([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "预加载所有顾客样式"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有获取到 Avatar 实例，AssetPath: Customer_Nobody"));
    EXPECT_EQ(static_cast<size_t>(ErrorLines("Customer_Nobody")), log.Count(engine::LogLevel::Error))
        << "only the look without template";
    // The first customer of a look takes the preloaded avatar, standing and with its asset path.
    RoleRender* taken = nullptr;
    Pool().Create(Kettlemoor::CommonFormManager::GetAvatarData(7), [&](RoleRender* r) { taken = r; });
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->AssetPath, "Customer_BigBelly");
    EXPECT_TRUE(taken->IsAnimeState(RoleAnimeState::Stand));
    EXPECT_NE(dynamic_cast<CustomerRender*>(taken), nullptr);

    bool called = false;
    Pool().Create(Kettlemoor::CommonFormManager::GetAvatarData(9), [&](RoleRender*) { called = true; });
    EXPECT_FALSE(called) << "a missing template never calls back";
}

TEST_F(AvatarPoolTest, EveryShippedLookHasItsAnchorListenerSkeletonAndAnimation) {
    log.Clear();
    for (const CustomerAvatarData& row : *Kettlemoor::CommonFormManager::GetAvatarDataList()) {
        if (row.Id == 9) continue;  // the fixture's missing one
        SCOPED_TRACE(row.AssetPath);
        CustomerRender* avatar = nullptr;
        // The cast yields null for another kind of avatar, so the assertion below catches both a
        // wrong type and a callback that did not run.
        Pool().Create(&row, [&](RoleRender* r) { avatar = dynamic_cast<CustomerRender*>(r); });
        ASSERT_TRUE(avatar);
        ASSERT_TRUE(avatar->OrderPos && avatar->Skeleton && avatar->AnimatorController && avatar->EventListener);
        EXPECT_GT(avatar->OrderPos->position().y, avatar->transform()->position().y) << "above the head";
        EXPECT_EQ(avatar->EventListener->gameObject(), avatar->AnimatorController->gameObject())
            << "the clip events reach the listener";
        EXPECT_TRUE(avatar->Skeleton->GetComponent<engine::MeshRenderer>());
        ASSERT_TRUE(avatar->AnimatorController->isInitialized());
        for (const char* p : {"state", "patience", "victory"})
            EXPECT_GE(avatar->AnimatorController->runtimeAnimatorController()->FindParameter(
                          engine::Animator::StringToHash(p)),
                      0)
                << p;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace customertest
