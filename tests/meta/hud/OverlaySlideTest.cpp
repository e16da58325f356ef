// The map overlay slides in and out with world 1's map under it.
#include <gtest/gtest.h>

#include "app/economy/PlayerEnergyManager.h"
#include "meta/hud/UIWorldMap.h"
#include "tests/meta/map/MapFixture.h"

using namespace maptest;

namespace {

// Slides the overlay's panel out and in over a built map and checks that the map's scrolling root
// keeps the same local x. The map is built before the overlay opens, so the slide has a root to
// move. A slide out reports its end through a callback, which the closed counter records.
class OverlaySlideTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Kettlemoor::PlayerEnergyManager::Instance()->Init();
    }
    void TearDown() override {
        Kettlemoor::PlayerEnergyManager::Instance()->StopRecoverEnergyCountDown();
        MapFixture::TearDown();
    }
};

TEST_F(OverlaySlideTest, TheOverlayAndTheMapsScrollingRootSlideTogether) {
    ASSERT_NE(BuildMap(), nullptr);
    engine::Transform* mapRoot = Map()->TransRoot();
    ASSERT_NE(mapRoot, nullptr);
    manager->Register<UIWorldMap>(UIRootType::Window, "UIWorldMapPanel");
    auto* overlay = dynamic_cast<UIWorldMap*>(manager->OpenWindow(UIRootType::Window, "UIWorldMapPanel", true));
    ASSERT_NE(overlay, nullptr);
    engine::Transform* panel = overlay->TransPanel.Get();
    frames.Frames(1);

    int closed = 0;
    overlay->ShowCloseAnime({720, 0, 0}, [&] { ++closed; });
    frames.Seconds(0.15);
    // Half of 720 at 0.15 s fits a slide of about 0.3 s at even speed, and the next 0.2 s takes it
    // past its end.
    EXPECT_NEAR(panel->localPosition().x, 360, 12);
    EXPECT_NEAR(mapRoot->localPosition().x, panel->localPosition().x, 0.01f);
    frames.Seconds(0.2);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 720);
    EXPECT_FLOAT_EQ(mapRoot->localPosition().x, 720);
    EXPECT_EQ(closed, 1);

    EXPECT_EQ(overlay->ShowOpenAnime({-720, 0, 0}, {0, 0, 0}), overlay);
    EXPECT_FLOAT_EQ(mapRoot->localPosition().x, -720) << "both start where the slide starts";
    // No frame runs between the two calls, so the slide in replaces one that has barely begun. The
    // 0.4 s that follow would outlast both, and a surviving callback would raise the counter to 2.
    overlay->ShowCloseAnime({720, 0, 0}, [&] { ++closed; });
    overlay->ShowOpenAnime({-720, 0, 0}, {0, 0, 0});
    frames.Seconds(0.4);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 0);
    EXPECT_FLOAT_EQ(mapRoot->localPosition().x, 0);
    EXPECT_EQ(closed, 1) << "a slide out stopped by a slide in never reports";
}

}  // namespace
