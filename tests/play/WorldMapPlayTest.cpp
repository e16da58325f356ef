// A returning player's world map, headless at a fixed step: a save with the first level passed, the
// login, Play, the main scene's preload and the main menu over world 1's map; a tap on the open node
// opens the level select on it and Start plays its first sub-level. The scripted player wins a node's
// first sub-level and the map shows the progress when the game comes back to it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/window/UILogin.h"
#include "data/save/DataManager.h"
#include "data/tables/LevelData.h"
#include "engine/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/rules/LevelResult.h"
#include "level/window/UILevelSelected.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/ScriptedPlayer.h"

namespace {

// The fixture's helpers look the map and its nodes up again on each call, so a test can use them
// on both sides of a scene change, where a pointer kept from before the level could be stale.
// Level ids in the tests are a node id followed by two digits for the sub-level: node 1002 opens
// on 100201.
class WorldMapPlayTest : public playtest::FreshFolderGame {
protected:
    static WorldMapController* Map() {
        WorldMapManager* manager = WorldMapManager::Instance();
        return manager ? manager->MapController() : nullptr;
    }
    // Null covers two cases: the map has no such node, or the node exists but has no item on
    // screen at the moment. Tests assert on the result before using it when they depend on the
    // node being visible.
    static LevelPointItem* Item(int level) {
        LevelPoint* point = Map() ? Map()->FindLevelPoint(level) : nullptr;
        return point ? point->PointItem.Get() : nullptr;
    }
    /// Warning and error lines logged since the last clear, one a line.
    std::string Complaints() const {
        // An empty result means nothing above Info was logged. Comparing the text instead of a
        // count makes a failure print the offending lines.
        std::string out;
        for (const engine::LogLine& line : log.Lines())
            if (line.level != engine::LogLevel::Info) out += line.text + "\n";
        return out;
    }

    // The player advances the game through the fixture's own Tick, so its waits and the test's
    // direct ticks drive the same game.
    play::ScriptedPlayer player{[this] { Tick(); }};
};

TEST_F(WorldMapPlayTest, AReturningPlayerSeesWorldOnesMapOnTheNextNodeAndPlaysIt) {
    // With 100101 passed, node 1001 is complete and 1002 is the next one to play.
    SaveWithPassed({100101});
    EnterMainScene();
    ASSERT_EQ(ActiveSceneName(), "MainScene");
    WorldMapController* map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->WorldId(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // The counts above only say how many lines were bad; this loop prints the text of each.
    for (const engine::LogLine& line : log.Lines()) EXPECT_TRUE(line.level == engine::LogLevel::Info) << line.text;

    LevelPoint* next = map->FindLevelPoint(1002);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->PointItem.Get(), nullptr) << "the next node is on screen";
    LevelPointItem* item = next->PointItem.Get();
    EXPECT_EQ(item->CurLevelState(), LevelPointItem::LevelPointState::Normal_Dynamic);
    // The map is centred on it, within the map's bounds.
    const float layerY = map->ScrollController()->TransLevelLayer->localPosition().y;
    // The layer moves opposite to the node's offset, capped at the upper bound. With a bound of
    // 300, a node at -500 gives min(300, 500) = 300, while one at -200 gives 200.
    EXPECT_FLOAT_EQ(layerY, std::min(map->ScrollController()->LevelLayerParam().MaxElasticityY, -next->LocalOffsetY()));
    PlayerItem* player = map->PlayerItemAgent.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_EQ(player->LevelDataInfo(), next->LevelDataInfo());
    EXPECT_TRUE(map->ScrollController()->CanDrag()) << "the sequence ended and gave the drag back";

    // The completed first node does nothing.
    LevelPointItem* first = map->FindLevelPoint(1001)->PointItem.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CurLevelState(), LevelPointItem::LevelPointState::Complete);
    Tap(first->BtnSelected());
    Window* select = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UILevelSelectedPanel");
    // Either outcome passes: the panel was never created, or it exists but is inactive.
    EXPECT_TRUE(!select || !select->IsActive);

    Tap(item->BtnSelected());
    Tick(30);
    // Looked up again because the earlier lookup may have returned null before the panel existed.
    select = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UILevelSelectedPanel");
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->IsActive);
    EXPECT_EQ(UILevelSelected::CurSelectedLevelDataInfo(), next->LevelDataInfo());
    auto* levelSelect = dynamic_cast<UILevelSelected*>(select);
    ASSERT_NE(levelSelect, nullptr);
    ASSERT_NE(levelSelect->CurLevelData(), nullptr);
    EXPECT_EQ(levelSelect->CurLevelData()->Id, 100201);

    Tap(levelSelect->MainPanel()->BtnStartGame.Get());
    ASSERT_TRUE(TickUntil([] { return Fsm().CurState() == GameFsmState::Gameing; }, 120));
    // Entering the Gameing state comes before the level itself is up, so this is a second wait
    // with a longer limit. The instance is checked along with the id, so an id alone does not
    // count.
    EXPECT_TRUE(TickUntil([] { return LevelManager::Instance() && LevelManager::LevelId == 100201; }, 900));
}

TEST_F(WorldMapPlayTest, WinningANodesFirstSubLevelOpensTheNextNodeAndTheMarkerWalksThere) {
    // Both sub-levels of 1002 are passed here, which puts the player on node 1003 with 1004 still
    // locked.
    SaveWithPassed({100101, 100201, 100202});
    EnterMainScene();
    ASSERT_NE(Map(), nullptr);
    LevelPointItem* node = Item(1003);
    ASSERT_NE(node, nullptr) << "the next node is on screen";
    // Pins the marker's starting node, so finding it on 1004 at the end shows that it moved.
    ASSERT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), node->LevelDataInfo());
    EXPECT_EQ(Item(1004)->CurLevelState(), LevelPointItem::LevelPointState::Locked);

    // Through the level select, as a finger does.
    Tap(node->BtnSelected());
    ASSERT_TRUE(TickUntil(
        [] { return play::ScriptedPlayer::OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel); }, 60));
    auto* select = dynamic_cast<UILevelSelected*>(
        play::ScriptedPlayer::OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel));
    // The cast gives null both for a missing window and for one of another type, so this one check
    // covers both.
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->CurLevelData(), nullptr);
    EXPECT_EQ(select->CurLevelData()->Id, 100301);
    player.Press(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel, "BtnStartGame");
    // The id must match and the level must be running before the player starts to act.
    ASSERT_TRUE(
        player.WaitFor([] { return LevelManager::LevelId == 100301 && play::ScriptedPlayer::LevelRunning(); }, 1200));
    player.PlayToWin(180);
    ASSERT_TRUE(player.WaitFor(
        [] { return play::ScriptedPlayer::OpenWindow(UIRootType::Window, ConStrUI::GameWinPanel) != nullptr; },
        60 * 15));
    const LevelResult* sheet = play::ScriptedPlayer::Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->IsSuccess());

    // Cleared before leaving the win panel, so the final Complaints check covers only the return
    // to the map and its sequence.
    log.Clear();
    player.Press(UIRootType::Window, ConStrUI::GameWinPanel, "BtnContinue");
    ASSERT_TRUE(player.WaitFor([] { return ActiveSceneName() == "MainScene" && SwitchDone(); }, 600));
    ASSERT_NE(Map(), nullptr);
    // The sequence: the played mark goes, the next node plays its unlock and the marker walks to it.
    ASSERT_TRUE(player.WaitFor([] { return Map()->ScrollController()->CanDrag(); }, 600));
    StageLocalData* stage = DataManager::Instance()->LocalDataAgent()->StageLocalDataManagerAgent()->GetData(1, true);
    EXPECT_TRUE(stage->IsLevelPassed(100301));
    // One win out of the node's sub-levels is enough to open 1004; 100302 remains unplayed.
    EXPECT_FALSE(stage->IsLevelPassed(100302));
    ASSERT_NE(Item(1003), nullptr);
    // Node 1003 stays open but is no longer the current one, so it goes static and 1004 takes over
    // the dynamic state.
    EXPECT_EQ(Item(1003)->CurLevelState(), LevelPointItem::LevelPointState::Normal_Static);
    EXPECT_FALSE(Item(1003)->RankItemList[0]->gameObject()->activeSelf()) << "the won sub-level's mark is gone";
    ASSERT_NE(Item(1004), nullptr);
    EXPECT_EQ(Item(1004)->CurLevelState(), LevelPointItem::LevelPointState::Normal_Dynamic);
    EXPECT_FALSE(Item(1004)->IsLocked());
    PlayerItem* marker = Map()->PlayerItemAgent.Get();
    EXPECT_EQ(marker->LevelDataInfo(), Item(1004)->LevelDataInfo());
    // The marker is measured against the node's first rank item, not the node's own origin, and in
    // world positions since the two may have different parents.
    const engine::Vector3 gap =
        marker->TransCached()->position() - Item(1004)->RankItemList[0]->TransCached()->position();
    EXPECT_LT(gap.magnitude(), 1e-3f) << "the marker stands on the next node";
    // The result of the level just played must be gone once the map has shown it.
    EXPECT_EQ(DataManager::Instance()->GlobalDataAgent()->JustPlayLevelResult, nullptr);
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
