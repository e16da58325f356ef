// The world model and upgrade tables over the small "savegame" fixture: world 1 holds stages 1
// (points 1001 with two ranks, 1002 and 1003, the last two with keys) and 2 (points 2001, 2002),
// world 2 holds stage 3. Gates: 1 = points 1001-1002, 2 = point 1003 (both stage 1), 3 = stage 2.
#include "data/world/WorldDataManager.h"
#include "tests/data/SaveTestSupport.h"

using engine::LogLevel;
using namespace savetest;

namespace {

// The base class is built first, then Start and Init run, so every test begins with a model read
// from the fixture's tables. The manager is one shared instance, which is why Init has to run
// again for each test.
class WorldModelTest : public SaveFixture {
protected:
    WorldModelTest() {
        Start();
        world->Init();
    }
    // Gives a reference into the save data itself, so marks set through it are what the model's
    // later queries read.
    StageLocalData& Entry(int stageId) { return *Data().StageLocalDataManagerAgent()->GetData(stageId, true); }
    /// The point number of a query's answer, 0 for none.
    static int Point(const WorldLevelDataInfo* point) { return point ? point->Level : 0; }

    // This initializer runs before the constructor body, so the pointer is set by the time Init is
    // called through it.
    WorldDataManager* world = WorldDataManager::Instance();
};

// A level id here is the point number followed by two digits for the rank: 100102 is rank 2 of
// point 1001.
TEST_F(WorldModelTest, LevelRowsGroupIntoPointsInTableOrder) {
    const WorldStageDataInfo* stage = world->GetWorldStageDataInfo(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->LevelList, (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(stage->GetWorldLevelDataInfo(1001)->LevelDataList.size(), 2u);
    // Point 1001 has no key and is left out, so positions in this list don't match those in
    // LevelList.
    ASSERT_EQ(stage->KeyLevelInfoList.size(), 2u);
    EXPECT_EQ(stage->KeyLevelInfoList[0].LevelId(), 100201);
    EXPECT_EQ(stage->KeyLevelInfoList[1].Level(), 1003);
    EXPECT_EQ(stage->WorldId(), 1);
    EXPECT_EQ(Point(stage->GetPrevLevel(1001)), 0);
    EXPECT_EQ(Point(stage->GetNextLevel(1002)), 1003);

    EXPECT_EQ(Point(world->GetLevelDataInfo(100102)), 1001);
    EXPECT_EQ(world->GetWorldIdByStageId(3), 2);
    // An unknown stage gives -1 where an id is asked for and nullptr where an object is.
    EXPECT_EQ(world->GetWorldIdByStageId(9), -1);
    EXPECT_EQ(world->GetWorldStageDataInfo(9), nullptr);
    EXPECT_EQ(world->GetWorldDataInfo(1)->GetPreWorldStageDataInfo(2)->StageId(), 1);
    // The search for a previous stage stays within the world, so its first stage has none.
    EXPECT_EQ(world->GetWorldDataInfo(1)->GetPreWorldStageDataInfo(1), nullptr);
    EXPECT_EQ(world->GetNextWorldDataInfo(1)->WorldId(), 2);

    const WorldLevelDataInfo* point = world->GetLevelDataInfo(100201);
    EXPECT_EQ(point->CompareLevel(100201), CompareLevelEnum::Equal);
    // The result describes the argument relative to the point: 100199 lies before point 1002,
    // hence Less.
    EXPECT_EQ(point->CompareLevel(100199), CompareLevelEnum::Less);
    EXPECT_EQ(point->CompareLevel(100301), CompareLevelEnum::Greater);
}

TEST_F(WorldModelTest, LatestPointFollowsTheFirstRowOfEachPoint) {
    // The flag chooses the question: true asks for the last point passed, false for the next one
    // to play.
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(1, true)), 0);
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(1, false)), 1001);
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(false)), 1001) << "stage 2 is behind its gate";

    Entry(1).SetLevelPassed(100102);
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(1, true)), 0) << "a later rank alone does not pass the point";
    Entry(1).SetLevelPassed(100101);
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(1, true)), 1001);
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(1, false)), 1002);

    Entry(1).SetLevelPassed(100201);
    // Points 1001 and 1002 are passed, yet that doesn't open gate 2. Only the completed task of
    // gate 1 does, so until then there is neither a point to play nor a fallback to a passed one.
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(1, false)), 0) << "point 1003 waits for gate 1";
    Entry(1).SetUnlockDataId_TaskCompleted(1);
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(1, false)), 1003);
}

TEST_F(WorldModelTest, AWorldsLatestPointScansItsStagesFromTheLast) {
    Entry(1).SetLevelPassed(100101);
    Entry(2).SetLevelPassed(200101);
    Entry(2).SetLevelPassed(200201);
    const WorldDataInfo* first = world->GetWorldDataInfo(1);
    // Stage 2 is looked at first, so 2002 wins over the passed point 1001 of stage 1.
    EXPECT_EQ(Point(world->GetWorldLatestLevelDataInfo(first, true)), 2002);
    EXPECT_EQ(Point(world->GetWorldLatestLevelDataInfo(first, false)), 1002) << "stage 2 has nothing left to play";
    EXPECT_EQ(Point(world->GetWorldLatestLevelDataInfo(2, true)), 0);

    // The player's latest point walks back from the latest opened world.
    Data().AddNewOpenedWorldId(2);
    // World 2 is opened but unplayed. The search for a point to play stops there at 3001, while
    // the search for a passed point finds nothing there and goes on back to world 1.
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(false)), 3001);
    EXPECT_EQ(Point(world->GetLatestLevelDataInfo(true)), 2002);
}

TEST_F(WorldModelTest, GatesOpenBehindTheGateBefore) {
    EXPECT_TRUE(world->IsLevelOpen(100101));
    EXPECT_TRUE(world->IsLevelOpen(100201));
    EXPECT_FALSE(world->IsLevelOpen(100301));
    EXPECT_TRUE(world->IsLevelOpen(300101)) << "a level in no gate";
    Entry(1).SetUnlockDataId_TaskCompleted(1);
    EXPECT_TRUE(world->IsLevelOpen(100301));
    // Completing gate 1 opens gate 2 alone; the effect doesn't run on to gate 3.
    EXPECT_FALSE(world->IsLevelOpen(200101)) << "gate 3 waits for gate 2";

    EXPECT_TRUE(world->IsPrevLevelPassed(world->GetLevelDataInfo(100101))) << "first point of the world";
    EXPECT_FALSE(world->IsPrevLevelPassed(world->GetLevelDataInfo(100201)));
    EXPECT_FALSE(world->IsPrevLevelPassed(world->GetLevelDataInfo(200101)));
    // Points 1001 and 1002 are still unpassed here, so only the point directly before counts, even
    // across a stage boundary.
    Entry(1).SetLevelPassed(100301);
    EXPECT_TRUE(world->IsPrevLevelPassed(world->GetLevelDataInfo(200101))) << "the previous stage's last point";

    const UnlockLevelsData* gate1 = Kettlemoor::CommonFormManager::GetUnlockLevelsData(1);
    // Point 1003 is already passed and has a key, but it belongs to gate 2, so gate 1 still counts
    // 0. Passing 1002 then makes it 1.
    EXPECT_EQ(world->GetAlreadyObtainedKey(&Entry(1), world->GetWorldStageDataInfo(1), gate1), 0);
    Entry(1).SetLevelPassed(100201);
    EXPECT_EQ(world->GetAlreadyObtainedKey(&Entry(1), world->GetWorldStageDataInfo(1), gate1), 1);

    // Point 1001 is unpassed and gate 3 is closed, yet the answer is 2001: with 1 as second
    // argument, stage 1 is left out of the search and gates are not considered.
    const WorldLevelDataInfo* next = world->GetNextNotPassedLevelDataInfo(world->GetWorldDataInfo(1), 1);
    EXPECT_EQ(Point(next), 2001);
}

TEST_F(WorldModelTest, WithoutAWorldTableTheModelIsEmpty) {
    {
        // The empty root is needed only while the tables reload; the closing brace restores the
        // earlier root before the model is initialized.
        datatest::ScopedAssetsRoot nothing("no-such-fixture");
        Kettlemoor::CommonFormManager::Init();
    }
    bool loaded = false;
    world->Init([&] { loaded = true; });
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到世界信息数据表"));
    // The constructor had already filled the model, so this shows that a failed Init drops the old
    // worlds instead of keeping them.
    EXPECT_EQ(world->GetWorldDataInfo(1), nullptr);
    EXPECT_EQ(world->GetLatestLevelDataInfo(false), nullptr);
    // Without the table even the first level is closed, whereas a level that a loaded table
    // doesn't mention is open.
    EXPECT_FALSE(world->IsLevelOpen(100101)) << "no gate table";
}

// ---------------------------------------------------------------------------------------------
// Upgrade tables
// ---------------------------------------------------------------------------------------------

TEST_F(WorldModelTest, UpgradeRowsGroupIntoItems) {
    const LevelUpgradeInfo* stage1 = world->GetLevelUpgradeInfo(1);
    ASSERT_NE(stage1, nullptr);
    // Pairs are collected in the order Seek visits the items, so the comparison checks order as
    // well as content.
    std::vector<std::pair<int, int>> items;  // item id, max level
    stage1->Seek([&](const UpgradeInfo& item) { items.emplace_back(item.ItemId, item.MaxLevel()); });
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{1, 3}, {2, 2}}));
    EXPECT_EQ(stage1->GetTotalLevel(), 5);
    EXPECT_EQ(stage1->GetDicUpgradeInfo().Find(1)->OpenLevelId, 100101);
    EXPECT_EQ(stage1->GetDicUpgradeInfo().Find(2)->OpenLevelId, 100201) << "the earliest method that touches the food";
    EXPECT_EQ(stage1->GetDicUpgradeInfo().Find(1)->Name, "Grill");

    const LevelUpgradeInfo* stage2 = world->GetLevelUpgradeInfo(2);
    EXPECT_EQ(stage2->GetUpgradeData(31, 2, UpgradeEnum::Content)->Id, 2) << "the first item with the target";
    // Row 2's item ends below level 3 for target 31, so the search goes on to another item with
    // the same target.
    EXPECT_EQ(stage2->GetUpgradeData(31, 3, UpgradeEnum::Content)->Id, 5) << "a later item with enough levels";
    EXPECT_EQ(stage2->GetUpgradeData(31, 1, UpgradeEnum::Food), nullptr);
    EXPECT_EQ(stage2->GetLevelUpgradeData(7, 2), nullptr);
    // No level opens this item, which -1 records.
    EXPECT_EQ(stage2->GetDicUpgradeInfo().Find(7)->OpenLevelId, -1);
}

TEST_F(WorldModelTest, UpgradeLevelsAndTheProgressText) {
    LevelUpgradeInfo* stage1 = world->GetLevelUpgradeInfo(1);
    EXPECT_EQ(stage1->GetUpgradeTargetLevel(UpgradeEnum::Content, {}, 5), 0);
    Entry(1).SetContentLevel(11, 2);
    Entry(1).SetContentLevel(12, 3);
    // The highest level among the targets counts, cut to the limit: levels 2 and 3 give 3 under
    // limit 5, and 2 under limit 2.
    EXPECT_EQ(stage1->GetUpgradeTargetLevel(UpgradeEnum::Content, {11, 12}, 5), 3);
    EXPECT_EQ(stage1->GetUpgradeTargetLevel(UpgradeEnum::Content, {11, 12}, 2), 2);
    EXPECT_EQ(stage1->GetTargetLevel(UpgradeEnum::Food, 21), 1);

    // The total of 5 includes the food item even while it is closed. Once 100201 is reached, the
    // food's level 1 adds one and the text becomes 3/5.
    EXPECT_EQ(stage1->GetUpgradeMsg(1), "2/5") << "the food item opens after the first point";
    Entry(1).SetLevelPassed(100101);
    Entry(1).SetLevelPassed(100201);
    EXPECT_EQ(stage1->GetUpgradeMsg(1), "3/5");

    LevelUpgradeInfo* stage2 = world->GetLevelUpgradeInfo(2);
    EXPECT_EQ(stage2->GetUpgradeMsg(2), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到当前场景内第一关的信息"));
    // Gate 3 covers stage 2 and waits only for the task of gate 2, so gate 1 needn't be completed
    // here.
    Entry(1).SetUnlockDataId_TaskCompleted(2);
    EXPECT_EQ(stage2->GetUpgradeMsg(2), "3/6") << "an item that never opens counts from the first level";
}

}  // namespace
