// World 1's map drawn through a real window (SDL's dummy video driver, software renderer, 540x960) for a
// returning player, compared with its reference picture beside the tests, with checks of where the
// nodes and the marker are drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/common/Pointer.h"
#include "tests/common/ShotWindow.h"
#include "tests/meta/map/MapFixture.h"

namespace {

class MapShotTest : public maptest::MapFixture {
protected:
    static constexpr int kWidth = testkit::ShotWindow::kWidth, kHeight = testkit::ShotWindow::kHeight;

    void SetUp() override {
        ASSERT_TRUE(shots.Open());
        MapFixture::SetUp();
        shots.Attach(e);
        manager->ResetUICamera();
    }
    void TearDown() override {
        shots.Detach();
        MapFixture::TearDown();
        shots.Close();
    }

    /// Saves the frame drawn last and compares it with its reference beside the tests.
    std::filesystem::path ExpectShot(const std::string& name) {
        const std::filesystem::path file = shots.Save("map", name);
        testkit::ExpectLikeReference(
            file, std::filesystem::path(KETTLEMOOR_TEST_DATA).parent_path() / "map/data/shots" / (name + ".png"));
        return file;
    }

    testkit::ShotWindow shots;
};

TEST_F(MapShotTest, AReturningPlayersMapDrawsTheNodesTheMarkerAndTheBackground) {
    log.Clear();  // the fixture's start without a tutorial
    Pass({100101, 100201, 100202});
    ASSERT_NE(BuildMap(), nullptr);
    mapManager->CheckMapLogic()();
    frames.Seconds(1);
    const std::filesystem::path file = ExpectShot("world1_map");
    for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

    testkit::Picture shot(file);
    ASSERT_NE(shot.surface, nullptr);
    // The background fills the screen: its corners and bottom show the map's ground, as the middle does.
    const uint8_t* ground = shot.AtScreen({4, kHeight / 2.0f});
    for (const engine::Vector2 at :
         {engine::Vector2{2, 2}, engine::Vector2{kWidth / 2.0f, 40}, engine::Vector2{kWidth - 3.0f, 2},
          engine::Vector2{2, kHeight - 3.0f}, engine::Vector2{kWidth - 3.0f, kHeight - 3.0f}})
        EXPECT_LT(testkit::Distance(shot.AtScreen(at), ground), 30) << "at " << at.x << "," << at.y;
    // Each node on screen is drawn over the map where its item stands; the marker stands on the next one.
    int nodes = 0;
    for (int level : {1001, 1002, 1003, 1004}) {
        LevelPointItem* item = Item(level);
        if (!item || !item->gameObject()->activeInHierarchy()) continue;
        const engine::Vector2 at = testkit::ScreenCentre(item);
        if (at.x < 0 || at.y < 0 || at.x >= kWidth || at.y >= kHeight) continue;
        ++nodes;
        const engine::Vector2 aside{at.x < kWidth / 2.0f ? at.x + 120 : at.x - 120, at.y};
        EXPECT_GT(testkit::Distance(shot.AtScreen(at), shot.AtScreen(aside)), 40) << "node " << level << " is drawn";
    }
    EXPECT_GE(nodes, 3) << "a screenful of nodes around the next one";
    PlayerItem* marker = Map()->PlayerItemAgent.Get();
    ASSERT_NE(marker, nullptr);
    const engine::Vector2 markerAt = testkit::ScreenCentre(marker);
    const engine::Vector2 nodeAt = testkit::ScreenCentre(Item(1003));
    EXPECT_LT((markerAt - nodeAt).magnitude(), kWidth / 6.0f) << "the marker is on node 1003";
    EXPECT_GT(markerAt.y, 0);
    EXPECT_LT(markerAt.y, kHeight);
}

}  // namespace
