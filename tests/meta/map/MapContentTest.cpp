// The shipped maps against the tables: every world's map has a level point per node, an upgrade point
// per stage, a key point per unlock region, enough rank marks on the node item for the longest node, and
// a level layer taller than the canvas; every stage has one unlock region.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "data/registry/CommonFormManager.h"
#include "data/world/WorldDataManager.h"
#include "tests/meta/map/MapFixture.h"

namespace {

// Compares built maps with the tables behind them, then checks how nodes bind to points and where
// a new map is centred. World id, passed levels and last result are set before BuildMap, since the
// map is built and placed from them. A second map in one test needs the first destroyed and a
// frame run in between. Level ids follow a pattern: 100201 belongs to stage 1, to the node with
// Level 1002, and is its first sub-level.
class MapContentTest : public maptest::MapFixture {};

TEST_F(MapContentTest, EveryWorldsMapFitsItsTables) {
    const auto* worlds = Kettlemoor::CommonFormManager::GetWorldDataList();
    ASSERT_NE(worlds, nullptr);
    engine::GameObject* itemObj = engine::Instantiate(engine::Template::Load("Prefabs/World/LevelPointItem"));
    ASSERT_NE(itemObj, nullptr);
    // The item is made once, apart from any map, to count its rank marks; a node with more
    // sub-levels than marks could not show them.
    const size_t marks = itemObj->GetComponent<LevelPointItem>()->RankItemList.size();
    for (const WorldData& world : *worlds) {
        SCOPED_TRACE("world " + std::to_string(world.Id));
        Global()->WorldId = world.Id;
        ASSERT_NE(BuildMap(), nullptr);
        WorldDataInfo* info = WorldDataManager::Instance()->GetWorldDataInfo(world.Id);
        size_t nodes = 0, stages = 0, longest = 0;
        // Both callbacks return false so that the walk goes on to the next stage or node; the
        // counts need the whole world.
        info->SeekStageDataInfo(
            [&](WorldStageDataInfo* stage) {
                ++stages;
                stage->SeekLevelDataInfo([&](WorldLevelDataInfo* node) {
                    ++nodes;
                    longest = std::max(longest, node->LevelDataList.size());
                    return false;
                });
                return false;
            },
            true);
        size_t regions = 0;
        for (const UnlockLevelsData& row : *Kettlemoor::CommonFormManager::GetUnlockLevelsDataList())
            regions += row.WorldId == world.Id;
        EXPECT_EQ(Map()->LevelPointList().size(), nodes);
        EXPECT_EQ(Map()->UpgradePointList().size(), stages);
        EXPECT_EQ(Map()->KeyPointList().size(), regions);
        EXPECT_GE(marks, longest);
        EXPECT_TRUE(Map()->ScrollController()->HasBounds()) << "the level layer is taller than the canvas";
        engine::Destroy(mapManager->gameObject());
        // The pointer is cleared so that Map() gives null instead of a destroyed map, and the
        // frame lets the old map go before the next world is built.
        mapManager = nullptr;
        frames.Frames(1);
    }
    std::map<int, int> regionsPerStage;
    for (const UnlockLevelsData& row : *Kettlemoor::CommonFormManager::GetUnlockLevelsDataList())
        ++regionsPerStage[row.StageId];
    // Looking a stage up with [] gives 0 when no row names it, so a stage without a region fails
    // just as one with two does. A world without a stage list adds nothing to check.
    for (const WorldData& world : *worlds)
        for (int stageId : world.StageIdList.value_or(std::vector<int>{}))
            EXPECT_EQ(regionsPerStage[stageId], 1) << "stage " << stageId;
}

TEST_F(MapContentTest, NodesBindInOrderAndSurplusPointsMakeNoItem) {
    Pass({100101});
    ASSERT_NE(BuildMap(), nullptr);
    const auto& points = Map()->LevelPointList();
    ASSERT_EQ(points.size(), 20u);
    // Points follow the stages in order: stage 1 takes the first ten, so index 10 is the first
    // node of stage 2. 3001 would need a third stage.
    EXPECT_EQ(points[0]->LevelDataInfo()->Level, 1001);
    EXPECT_EQ(points[10]->LevelDataInfo()->Level, 2001);
    EXPECT_EQ(Map()->FindLevelPoint(3001), nullptr);
    // A point left without a node never borrows an item.
    points[0]->Recycle();
    points[0]->Init(nullptr);
    points[0]->ShowPoint();
    EXPECT_EQ(points[0]->PointItem.Get(), nullptr);
}

TEST_F(MapContentTest, BackFromALevelTheMapCentresOnThePlayedNodeAndANewPlayerOnTheFirst) {
    ASSERT_NE(BuildMap(), nullptr);
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo()->Level, 1001) << "a new player";
    engine::Destroy(mapManager->gameObject());
    frames.Frames(1);
    // Progress runs to node 1006 while the last result is for 1002, so centring on the furthest
    // node and centring on the played one would give different positions.
    Pass({100101, 100201, 100301, 100401, 100501, 100601});
    JustPlayed(100201, false);
    ASSERT_NE(BuildMap(), nullptr);
    LevelPoint* played = Map()->FindLevelPoint(1002);
    // The layer moves against the node's offset to bring it to the centre, but no further than
    // MaxElasticityY, so a node near that end of the map stops at the limit.
    EXPECT_FLOAT_EQ(Map()->ScrollController()->TransLevelLayer->localPosition().y,
                    std::min(Map()->ScrollController()->LevelLayerParam().MaxElasticityY, -played->LocalOffsetY()));
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), played->LevelDataInfo());
}

}  // namespace
