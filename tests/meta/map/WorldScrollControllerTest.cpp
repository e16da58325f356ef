// The map's scrolling on world 1's map (canvas 1080×1920, level layer 5760, backgrounds 3840 and 4800,
// no padding): bounds, rounding, drags, coasting, and the band that lends items to the points.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"
#include "tests/meta/map/MapFixture.h"

namespace {

// Builds world 1's map through the shared fixture and calls its scroll controller directly. SetUp
// records a pass, builds the map, fetches the controller and turns dragging on, in that order. The
// tests then place the layer with Locate or fling it with Drag, step frames where coasting
// matters, and read local y back. Positions are negative, and a larger y shows a lower part of the
// map.
class WorldScrollControllerTest : public maptest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Pass({100101});
        ASSERT_NE(BuildMap(), nullptr);
        scroll = Map()->ScrollController();
        ASSERT_NE(scroll, nullptr);
        scroll->SetCanDrag(true);
    }
    float LayerY() const { return scroll->TransLevelLayer->localPosition().y; }
    float BgY(size_t i) const { return scroll->BgTransLayerList[i]->localPosition().y; }
    /// A drag by `delta` map units (the canvas is at scale 1 on a 1080×1920 screen).
    void Drag(float delta) {
        // The whole distance arrives in a single OnDrag event, so the coast's speed comes from the
        // full delta: 35 is cut to the limit of 20.
        engine::PointerEventData data;
        data.position = {540, 500};
        scroll->OnBeginDrag(data);
        data.position = {540, 500 + delta};
        scroll->OnDrag(data);
        scroll->OnEndDrag(data);
    }

    WorldScrollController* scroll = nullptr;
};

TEST_F(WorldScrollControllerTest, BoundsFollowTheScreenAndLayerHeights) {
    const auto& level = scroll->LevelLayerParam();
    EXPECT_FLOAT_EQ(level.MoveRatio, 1);
    // Half the canvas is 960, so -4799 is -(5760 - 960) + 1 and -961 is -960 - 1. The elastic
    // bounds lie one unit further inside.
    EXPECT_FLOAT_EQ(level.MinPosY, -4799);
    EXPECT_FLOAT_EQ(level.MaxPosY, -961);
    EXPECT_FLOAT_EQ(level.MinElasticityY, -4798);
    EXPECT_FLOAT_EQ(level.MaxElasticityY, -962);
    ASSERT_EQ(scroll->BgLayerParamList().size(), 2u);
    const auto& bg = scroll->BgLayerParamList()[0];
    // (3840 - 1920) / (5760 - 1920) = 0.5. The elastic bounds are the level layer's times this
    // ratio: -4798 * 0.5 = -2399 and -962 * 0.5 = -481.
    EXPECT_FLOAT_EQ(bg.MoveRatio, 0.5f);
    EXPECT_FLOAT_EQ(bg.MinPosY, -2880.5f);
    EXPECT_FLOAT_EQ(bg.MaxPosY, -960.5f);
    EXPECT_FLOAT_EQ(bg.MinElasticityY, -2399);
    EXPECT_FLOAT_EQ(bg.MaxElasticityY, -481);
}

TEST_F(WorldScrollControllerTest, ClampingRoundsHalvesToEven) {
    engine::Transform* t = scroll->TransLevelLayer.Get();
    // Rounding away from zero would give -3 for -2.5, and rounding up would give -3 for -3.5, so
    // the two halves together admit just the even rule. The limits -5000 and 0 are wide enough to
    // leave these values unclamped.
    for (auto [from, to] : {std::pair{-2.5f, -2.0f}, {-3.5f, -4.0f}, {-1000.4f, -1000.0f}}) {
        t->SetLocalPosition({0, from, 0});
        WorldScrollController::FixLimitY(t, -5000, 0);
        EXPECT_FLOAT_EQ(t->localPosition().y, to) << from;
    }
}

TEST_F(WorldScrollControllerTest, AFlingCoastsAtTheSpeedLimitAndFrictionStopsIt) {
    scroll->Locate(-3000);
    const float start = LayerY();
    const float bgStart = BgY(0);
    Drag(35);
    EXPECT_FLOAT_EQ(LayerY(), start + 35);
    EXPECT_FLOAT_EQ(scroll->ScrollingSpeed(), 20) << "the limit";
    ASSERT_TRUE(scroll->IsCoasting());
    int coastFrames = 0;
    // The cap of 100 ends the loop if friction never stops the coast.
    while (scroll->IsCoasting() && coastFrames < 100) {
        frames.Frames(1);
        ++coastFrames;
    }
    EXPECT_EQ(coastFrames, 20);
    EXPECT_FLOAT_EQ(LayerY(), start + 35 + 210) << "20 + 19 + ... + 1";
    // The background moves at half the pace (each step rounded to a whole unit).
    EXPECT_NEAR(BgY(0) - bgStart, 0.5f * (35 + 210), 11);
}

TEST_F(WorldScrollControllerTest, DraggingPastTheEndStopsThereAndTheCoastPullsItInside) {
    scroll->Locate(-1000);
    // -1000 + 500 would be -500, so the hard bound cuts the drag short. The next frame brings the
    // layer back to the elastic bound.
    Drag(500);
    EXPECT_FLOAT_EQ(LayerY(), -961);
    frames.Frames(1);
    EXPECT_FLOAT_EQ(LayerY(), -962);
    scroll->Locate(-100000);
    EXPECT_FLOAT_EQ(LayerY(), -4798) << "placing beyond the end stops at the elastic bound";
}

TEST_F(WorldScrollControllerTest, WithoutDragADragNeitherMovesNorCoasts) {
    scroll->SetCanDrag(false);
    const float start = LayerY();
    Drag(300);
    EXPECT_FLOAT_EQ(LayerY(), start);
    EXPECT_FALSE(scroll->IsCoasting());
}

/// Counts what the band asks of it.
class CountingPoint : public PointBase {
public:
    void ShowPoint() override { ++shows; }
    void Recycle() override { ++recycles; }
    int shows = 0;
    int recycles = 0;
};

TEST_F(WorldScrollControllerTest, TheBandLendsItemsToPointsWithinHalfAPointOfTheScreen) {
    // At a = -961 the band is [1, 1921].
    auto* point = engine::GameObject::Create("Point")->AddComponent<CountingPoint>();
    // A point reaches 128 units to either side: 1 - 128 = -127 and 1921 + 128 = 2049 still count
    // as on screen, and half a unit or more beyond does not.
    for (auto [y, onScreen] : {std::pair{-127.0f, true}, {-128.5f, false}, {2049.0f, true}, {2049.5f, false}}) {
        point->shows = point->recycles = 0;
        point->OnEdgeChanged(1, 1921, y);
        EXPECT_EQ(point->shows, onScreen ? 1 : 0) << y;
        EXPECT_EQ(point->recycles, onScreen ? 0 : 1) << y;
    }
}

TEST_F(WorldScrollControllerTest, ScrollingAwayGivesTheItemsBackAndReturningBorrowsThemAgain) {
    ASSERT_NE(Item(1001), nullptr);
    // Both targets lie beyond the bounds, so each call brings the layer to one end of the map.
    scroll->Locate(-100000);
    EXPECT_EQ(Item(1001), nullptr) << "the bottom of the map is off screen";
    EXPECT_NE(Item(2010), nullptr);
    scroll->Locate(0);
    EXPECT_NE(Item(1001), nullptr);
    EXPECT_EQ(Item(2010), nullptr);
}

TEST_F(WorldScrollControllerTest, ALayerNoTallerThanTheCanvasLogsOnceAndStaysPut) {
    log.Clear();
    // A layer exactly as tall as the canvas has no room to travel, which makes 1920 the largest
    // height that must be refused.
    scroll->TransLevelLayer->SetSizeDelta({1080, 1920});
    scroll->Init();
    EXPECT_FALSE(scroll->HasBounds());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "Map"));
    const float start = LayerY();
    Drag(100);
    frames.Frames(3);
    EXPECT_FLOAT_EQ(LayerY(), start);
}

}  // namespace
