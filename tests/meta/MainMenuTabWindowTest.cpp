// The main menu's tab windows slide their view along local x in 0.3 s, linearly.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "meta/daily/UIDaily.h"

namespace {

TEST(MainMenuTabWindowTest, SlidesInAndOutThenReports) {
    engine::Engine engine;
    engine::GameObject* view = engine::GameObject::Create("UIDailyPanel");
    UIDaily window;
    window.ObjPanel = view;
    window.TransPanel = view->transform();

    EXPECT_EQ(window.ShowOpenAnime({-720, 0, 0}, {0, 0, 0}), &window);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, -720);
    for (int i = 0; i < 3; ++i) engine.Tick(0.05f);
    EXPECT_NEAR(view->transform()->localPosition().x, -360, 1.0f) << "linear, halfway after 0.15 s";
    for (int i = 0; i < 3; ++i) engine.Tick(0.05f);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, 0);

    int closed = 0;
    window.ShowCloseAnime({720, 0, 0}, [&] { ++closed; });
    engine.Tick(0.2f);
    EXPECT_EQ(closed, 0);
    // Opening again midway stops the slide out: its callback never runs.
    window.ShowOpenAnime({-720, 0, 0}, {0, 0, 0});
    window.ShowCloseAnime({720, 0, 0}, [&] { ++closed; });
    for (int i = 0; i < 20; ++i) engine.Tick(0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, 720);
    EXPECT_TRUE(view->activeSelf()) << "the slide hides nothing; the menu closes the window";
}

}  // namespace
