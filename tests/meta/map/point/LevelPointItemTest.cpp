// What a level node item shows, from world 1's saves and the level just played.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/event/EventManager.h"
#include "tests/meta/map/MapFixture.h"

namespace {

using State = LevelPointItem::LevelPointState;

// Checks what a level node's item shows and how it answers taps. The table-driven part writes the
// passed sub-levels and the last result first, then builds the map, optionally raises the unlock
// event, and compares the item with the expected looks. The remaining tests tap items, move the
// player marker and redraw one item for another node.
struct LooksCase {
    std::string name;
    std::vector<int> passed;
    int playedLevel = 0;  // 0: no level just played
    bool won = true;
    int node = 0;
    // When set, UnlockLevelsEvent is raised for the node after the map is built, which turns
    // Locked into ShowLock and Normal_Dynamic into ShowNormal_Dynamic.
    bool byEvent = false;
    State state = State::Default;
    // One flag for each of the item's three marks, true while that mark is visible. A passed
    // sub-level's mark is hidden, and so is a mark the node has no sub-level for.
    std::vector<bool> marks;
    bool locked = false;
    bool completed = false;
    // True when the item holds an unlock animation to play. The node then still looks Locked
    // although `locked` is already false.
    bool unlockPrepared = false;
};

class LevelPointLooksTest : public maptest::MapFixture, public ::testing::WithParamInterface<LooksCase> {};

TEST_P(LevelPointLooksTest, ShowsTheNodeAsTheSaveAndTheLastResultSay) {
    const LooksCase& c = GetParam();
    for (int id : c.passed) Pass({id});
    // The result must be in place before BuildMap, since the items are expected to reflect it as
    // soon as they are built.
    if (c.playedLevel) JustPlayed(c.playedLevel, c.won);
    ASSERT_NE(BuildMap(), nullptr);
    LevelPointItem* item = Item(c.node);
    ASSERT_NE(item, nullptr) << "node " << c.node << " is on screen";
    if (c.byEvent) {
        // Raised after the build, so that the item already exists when the event goes out.
        EventManager::Instance()->TriggerEvent<Kettlemoor::UnlockLevelsEvent>()->Data(c.node, -1).Trigger();
    }
    EXPECT_EQ(item->CurLevelState(), c.state);
    // The animator's integer parameter must follow the state, so the enum's numeric values are
    // part of what the animator depends on.
    EXPECT_EQ(item->AnimatorController->GetInteger("state"), static_cast<int>(c.state));
    EXPECT_EQ(Marks(item), c.marks);
    EXPECT_EQ(item->IsLocked(), c.locked);
    EXPECT_EQ(item->IsCompleted(), c.completed);
    EXPECT_EQ(item->HasUnlockLevelPointAnime(), c.unlockPrepared);
}

const std::vector<bool> kNone = {false, false, false};

// Node 1002 has two sub-levels, so its third mark stays hidden; node 1003 has three. Passing
// 100201 is enough to unlock 1003, even with 100202 still open. With 100301 and 100303 passed,
// 1003 shows {false, true, false} and turns from dynamic to static. Rows that end early take the
// field defaults for the rest.
INSTANTIATE_TEST_SUITE_P(
    WorldOne, LevelPointLooksTest,
    ::testing::Values(
        LooksCase{"PrevNotPassedIsLocked", {100101}, 0, true, 1003, false, State::Locked, kNone, true},
        LooksCase{"PrevNotPassedByEventShowsLock", {100101}, 0, true, 1003, true, State::ShowLock, kNone, true},
        LooksCase{"OpenWithNothingPassed", {100101}, 0, true, 1002, false, State::Normal_Dynamic, {true, true, false}},
        LooksCase{"OpenByEvent", {100101}, 0, true, 1002, true, State::ShowNormal_Dynamic, {true, true, false}},
        LooksCase{"FirstAndLastPassedShowsOnlyTheMiddleMark",
                  {100101, 100201, 100301, 100303},
                  0,
                  true,
                  1003,
                  false,
                  State::Normal_Static,
                  {false, true, false}},
        LooksCase{
            "AllPassedIsComplete", {100101, 100201, 100202}, 0, true, 1002, false, State::Complete, kNone, false, true},
        LooksCase{"WinningTheNodeBeforeItsFirstPreparesTheUnlock",
                  {100101, 100201},
                  100201,
                  true,
                  1003,
                  false,
                  State::Locked,
                  {true, true, true},
                  false,
                  false,
                  true},
        LooksCase{"ALostReplayLeavesThePassedMarkHidden",
                  {100101, 100201, 100202},
                  100202,
                  false,
                  1002,
                  false,
                  State::Complete,
                  kNone,
                  false,
                  true}),
    [](const ::testing::TestParamInfo<LooksCase>& info) { return info.param.name; });

class LevelPointItemTest : public maptest::MapFixture {};

TEST_F(LevelPointItemTest, ACompletedNodeIgnoresTapsAndTheMarkerStaysPut) {
    Pass({100101, 100201, 100202});
    ASSERT_NE(BuildMap(), nullptr);
    PlayerItem* player = Map()->PlayerItemAgent.Get();
    const engine::Vector3 before = player->TransCached()->position();
    LevelPointItem* done = Item(1002);
    ASSERT_NE(done, nullptr);
    done->OnClickSelected();
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo, nullptr);
    // Calls the marker directly, without a tap. Every mark of a completed node is hidden, so the
    // marker has no target and must keep its position.
    player->SetIconPos(done, done->LevelDataInfo(), nullptr);
    EXPECT_EQ(player->TransCached()->position(), before) << "no mark to stand on";
}

TEST_F(LevelPointItemTest, ALockedNodeTipsAndAnOpenOneMovesTheMarkerAndPicksTheNode) {
    Pass({100101});
    ASSERT_NE(BuildMap(), nullptr);
    Item(1003)->OnClickSelected();
    // Still null after the locked tap, so the selection found below can come from the open node
    // alone.
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo, nullptr);
    LevelPointItem* open = Item(1002);
    open->OnClickSelected();
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo, open->LevelDataInfo());
    const engine::Vector3 gap =
        Map()->PlayerItemAgent->TransCached()->position() - open->RankItemList[0]->TransCached()->position();
    EXPECT_LT(gap.magnitude(), 1e-4f) << "the marker stands on the node's first mark";
}

TEST_F(LevelPointItemTest, APooledItemReusedByAShorterNodeShowsNoThirdMark) {
    Pass({100101, 100201, 100301});
    ASSERT_NE(BuildMap(), nullptr);
    LevelPointItem* three = Item(1003);
    ASSERT_NE(three, nullptr);
    // 100301 is passed, so the first mark is hidden and the third visible. Drawing node 1004 must
    // reverse both, which shows that Init sets each mark afresh and keeps nothing from the earlier
    // node.
    EXPECT_EQ(Marks(three), (std::vector<bool>{false, true, true}));
    // The same object drawing a two-sub-level node.
    three->Init(Map()->FindLevelPoint(1004)->LevelDataInfo(), false);
    EXPECT_EQ(Marks(three), (std::vector<bool>{true, true, false}));
}

}  // namespace
