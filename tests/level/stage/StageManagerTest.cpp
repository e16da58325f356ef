/*
 * Checks how a stage document turns into a tile grid, areas and placed stations, and how the
 * camera is fitted to that grid. The StageInfoData tests need no scene: they parse JSON text and
 * look at the lists, the grid and the log. Most of the StageManager tests call LoadStage first and
 * then read what the stage built, on a grid of 10 columns and 16 rows with tiles of 100 units. Two
 * set up their own scene, to replace the layout or to leave out the stage root. Loading problems
 * show up as log lines rather than exceptions, so many expectations read the captured log.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "level/stage/StageInfoData.h"
#include "level/stage/StageUtils.h"
#include "tests/level/StationFixture.h"

namespace stationtest {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Load is not a plain replacement: areas, entrances and seats are appended to those already held,
// while the grid is built anew. A caller who wants a fresh stage has to start from a new object.
TEST(StageInfoDataTest, ReadsTheDocumentAndAddsItsListsToTheOnesHeld) {
    const std::string doc = R"({"TileWidth": 100, "TileHeight": 90, "StageWidth": 3, "StageHeight": 2,
        "AreaDataList": [{"Id": 7, "ContentId": 4}, {"Id": 8, "TilePos": {"x": 2, "y": 1}, "OffsetX": 5}],
        "InOutDataList": [{"InPos": {"x": 0, "y": 1}, "OutPos": {"x": 2, "y": 1}}],
        "DineAreaDataList": [{"TilePos": {"x": 1, "y": 1}, "OffsetX": 3}]})";
    engine::LogCapture log;
    auto info = StageInfoData::Create(doc);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Create StageInfoData"));
    EXPECT_EQ(info->AreaDataList[0].TilePos, Tile2(0, 0)) << "an absent tile is (0, 0)";
    EXPECT_EQ(info->AreaDataList[1].OffsetX, 5.0f);
    // Tile (2, 1) is the last one in a grid of 3 by 2. The lookups at (3, 0) and (0, -1) lie one
    // step outside and must give null rather than index past the grid. A new tile starts out
    // Blocked.
    ASSERT_NE(info->GetTile(2, 1), nullptr);
    EXPECT_EQ(info->GetTile(2, 1)->Tile, Tile2(2, 1));
    EXPECT_EQ(info->GetTile(2, 1)->Height, 90);
    EXPECT_EQ(info->GetTile(2, 1)->State, TileState::Blocked);
    EXPECT_EQ(info->GetTile(3, 0), nullptr);
    EXPECT_EQ(info->GetTile(0, -1), nullptr);

    ASSERT_TRUE(info->Load(doc));
    EXPECT_EQ(info->AreaDataList.size(), 4u) << "loading twice doubles the lists";
    EXPECT_EQ(info->InOutDataList.size(), 2u);
    EXPECT_EQ(info->DineAreaDataList.size(), 2u);
    // The outer list holds the columns, so its size is the width of 3 and not the 6 tiles.
    EXPECT_EQ(info->mTileInfos.size(), 3u) << "the grid is rebuilt, not doubled";

    EXPECT_FALSE(info->Load("{not json"));
    EXPECT_EQ(info->AreaDataList.size(), 4u) << "a broken document changes nothing";
}

TEST(StageInfoDataTest, AGridTooLargeToBuildOrToPlaceIsRefusedAsMalformed) {
    struct Case {
        const char* doc;
        bool read;
    };
    // Both the grid size and the far edge are checked. With 32-bit ints the edge may reach
    // 2,147,483,647: 3 * 700,000,000 = 2.1 billion still fits, 4 * 700,000,000 = 2.8 billion does
    // not, and 4 * -700,000,000 passes the lower end in the same way.
    const Case cases[] = {
        {R"({"StageWidth": 256, "StageHeight": 256})", true},
        {R"({"StageWidth": 100000, "StageHeight": 100000})", false},
        {R"({"StageWidth": 2000000000, "StageHeight": 0})", false},   // one empty column per unit of width
        {R"({"StageWidth": -5, "StageHeight": 2000000000})", false},  // rows are counted in tile orders
        {R"({"StageWidth": 3, "StageHeight": 2, "TileWidth": 700000000})", true},
        {R"({"StageWidth": 4, "StageHeight": 2, "TileWidth": 700000000})", false},  // the far edge overflows
        {R"({"StageWidth": 3, "StageHeight": 4, "TileHeight": -700000000})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        engine::LogCapture log;
        auto info = StageInfoData::Create(c.doc);
        EXPECT_EQ(info != nullptr, c.read);
        EXPECT_EQ(log.ContainsSubstring(LogLevel::Error, "场地数据解析失败"), !c.read);
    }
    auto held = StageInfoData::Create(R"({"StageWidth": 3, "StageHeight": 2, "AreaDataList": [{"Id": 7}]})");
    ASSERT_NE(held, nullptr);
    // The refusal has to come before anything is stored. Otherwise area 8 would be appended beside
    // area 7, or the width overwritten, although Load returned false.
    EXPECT_FALSE(held->Load(R"({"StageWidth": 70000, "AreaDataList": [{"Id": 8}]})"));
    EXPECT_EQ(held->StageWidth, 3) << "a refused document changes nothing";
    EXPECT_EQ(held->AreaDataList.size(), 1u);
}

TEST(StageInfoDataTest, TileTextAndEditorTints) {
    EXPECT_EQ(Tile2(3, -2).ToString(), "(3,-2)");
    EXPECT_EQ(Tile2(1, 2) + Tile2(3, 4), Tile2(4, 6));
    EXPECT_EQ(TileColor::GetColor(TileState::Blocked).g, 0.0f);
    EXPECT_EQ(TileColor::GetColor(TileState::Normal).g, 1.0f);
    EXPECT_NEAR(TileColor::GetColor(TileState::Normal).a, 77.0f / 255, 1e-6);
    EXPECT_TRUE(StageInfoData(100, 100, 0, 5).mTileInfos.empty()) << "no grid for a width of 0";
}

class StageManagerTest : public StationFixture {};

// Tile positions run from 0 to 900 across and from 0 to 1500 up, so their middle is (450, 750).
// The orthographic size is half the visible height, hence 960 for a view 1920 units high.
TEST_F(StageManagerTest, TheCameraSeesTheWholeGridAt9By16AndMoreHeightOnNarrowerScreens) {
    LoadStage();
    EXPECT_EQ(camera->transform()->position(), Vector3(450, 750, -10));
    EXPECT_EQ(stage->mGameCameraBasePos, Vector3(450, 750, -10));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 960.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "没有获取到 UIGame 面板"));

    engine::Screen::SetResolution(1080, 2340);
    // A base size of 10 makes the scaling easy to follow: the width stays fixed and the height
    // grows with the screen, so 10 * 2340 / 1920 = 12.1875. FixCamera must run after the
    // resolution has changed.
    stage->mBaseCameraOrthographicSize = 10;
    stage->FixCamera();
    EXPECT_NEAR(camera->orthographicSize, 12.1875f, 1e-4);
}

TEST_F(StageManagerTest, TileArithmetic) {
    LoadStage();
    struct Case {
        Vector3 world;
        Tile2 tile;
    };
    // A world position is divided by the tile size, rounded and clamped to the grid. Halves go to
    // the even tile, so 150 (1.5) and 250 (2.5) both land in column 2, and a y of 50 in row 0.
    // Positions far outside end up in the nearest edge tile: -500 gives column 0 and 99999 gives
    // row 15.
    for (const Case& c : {Case{{150, -20, 0}, {2, 0}}, Case{{250, 50, 0}, {2, 0}}, Case{{349, 1549, 0}, {3, 15}},
                          Case{{-500, 99999, 0}, {0, 15}}, Case{{5000, 120, 0}, {9, 1}}})
        EXPECT_EQ(stage->GetTilePos(c.world), c.tile) << c.world.x << ", " << c.world.y;
    EXPECT_EQ(stage->GetPosByTile(3, 2), Vector3(300, 200, 0));
    // The zero vector is also the position of tile (0, 0), so a caller cannot tell from the result
    // that the tile was outside.
    EXPECT_EQ(stage->GetPosByTile(10, 2), Vector3(0, 0, 0)) << "outside: the zero vector";
    EXPECT_EQ(stage->GetPosByTile(-1, 0), Vector3(0, 0, 0));
    // The order is (16 - row) * 10: 160 for row 0, 10 for row 15, and 130 for a y of 310, which
    // falls in row 3. Lower rows therefore get the higher order and draw in front.
    EXPECT_EQ(stage->GetOrderByTile({0, 0}), 160);
    EXPECT_EQ(stage->GetOrderByTile({0, 15}), 10);
    EXPECT_EQ(stage->GetOrderByWorldPos({120, 310, 0}), 130);
    EXPECT_FLOAT_EQ(stage->GetMaxScreenEdgeRight(), 1150.0f);
    EXPECT_FLOAT_EQ(stage->GetMaxScreenEdgeLeft(), -150.0f);
    // An x of 0 stands for the left edge and 0.5 for the right one. The results lie 90 units
    // beyond the edges checked above, -150 - 90 = -240 and 1150 + 90 = 1240, while y and z pass
    // through.
    EXPECT_EQ(Utils::FixScreenEdge({0, 7, 3}), Vector3(-240, 7, 3));
    EXPECT_EQ(Utils::FixScreenEdge({0.5f, 7, 3}), Vector3(1240, 7, 3));
    ASSERT_NE(stage->GetInOutData(), nullptr);
    EXPECT_EQ(stage->GetInOutData()->OutPos, Tile2(9, 9));
}

TEST_F(StageManagerTest, PlacesOneStationPerAreaUnderTheCookRootAndSortsTheAreasByRow) {
    LoadStage();
    ASSERT_TRUE(stage->IsStageLoaded());
    EXPECT_EQ(stage->mContentLoadCount, 5) << "the empty area and the unknown row request nothing";
    const auto& areas = stage->GetAreas();
    ASSERT_EQ(areas.size(), 7u);
    EXPECT_EQ(areas.front()->Id(), 5) << "bottom row first";
    // Only the rows are compared, and equal rows are allowed, so the order of areas within a row
    // is left open.
    for (size_t i = 1; i < areas.size(); ++i) EXPECT_LE(areas[i - 1]->Data->TilePos.y, areas[i]->Data->TilePos.y);

    EXPECT_EQ(Station(6), nullptr) << "ContentId -1: an area without a station";
    EXPECT_EQ(Station(7), nullptr) << "a row the table lacks: no station";
    Content* plates = Station(4);
    ASSERT_NE(plates, nullptr);
    EXPECT_EQ(plates->transform()->parent(), stage->TransCookRoot.Get());
    EXPECT_EQ(plates->transform()->localPosition(), Vector3(450, 300, 0)) << "tile (4,3) + offset 50";
    EXPECT_EQ(plates->SortingOrder(), 130);
    EXPECT_EQ(plates->Area, Area(4));
    EXPECT_TRUE(Station(5)->IsLocked) << "the cheese tray opens at a later level";

    EXPECT_EQ(stage->FindContent(102), Station(3)) << "the last open station with the id";
    EXPECT_EQ(stage->FindContent(104), nullptr) << "a locked station is passed over";
    // For a group the search gives one of its unlocked children, not the group itself.
    EXPECT_EQ(stage->FindContent(103), plates->GetUnlockedContent());
}

TEST_F(StageManagerTest, AStationThatCannotBeMadeCountsAsLoadedWithItsLine) {
    MakeScene();
    // The level first loads its own layout. Replacing StageInfo before this tick would let that
    // load interfere with the three areas below.
    Tick();  // the level's own layout
    stage->StageInfo = std::make_unique<StageInfoData>();
    ASSERT_TRUE(stage->StageInfo->Load(R"({"TileWidth": 100, "TileHeight": 100, "StageWidth": 10, "StageHeight": 16,
        "AreaDataList": [{"Id": 11, "ContentId": 116}, {"Id": 12, "ContentId": 117}, {"Id": 13, "ContentId": 101}]})"));
    log.Clear();
    stage->ReloadContents();
    // Failed stations are counted too. If only area 13 were counted, the stage would wait for two
    // loads that cannot arrive.
    EXPECT_EQ(stage->mContentLoadCount, 3);
    EXPECT_TRUE(stage->IsStageLoaded()) << "the preload does not wait for them forever";
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "区域 ID: 11 容器 ID: 116"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "区域 ID: 12 容器 ID: 117"));
    EXPECT_EQ(stage->GetArea(11)->CookContent(), nullptr);
    EXPECT_NE(stage->GetArea(13)->CookContent(), nullptr);
}

// The count restarts with each reload, staying at 5 instead of growing to 10. The old grill may
// come back in area 2 or 3, since both use the same kind of station and the pool does not promise
// which area gets it.
TEST_F(StageManagerTest, ReloadingTakesTheStationsFromThePool) {
    LoadStage();
    Content* grill = Station(2);
    ASSERT_NE(grill, nullptr);
    stage->ReloadContents();
    ASSERT_TRUE(stage->IsStageLoaded());
    EXPECT_TRUE(Station(2) == grill || Station(3) == grill) << "a pooled station is used again";
    EXPECT_EQ(stage->mContentLoadCount, 5);
}

// Only a LevelManager is created, without the fixture's scene. The missing root is reported and
// the map line is still logged, so the error does not stop start-up midway.
TEST_F(StageManagerTest, NoStageRootLeavesTheStageUnloaded) {
    engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "场地中没有 StageRoot 对象!!!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "加载地图，地图 ID：1"));
}

}  // namespace
}  // namespace stationtest
