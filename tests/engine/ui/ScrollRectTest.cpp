// Scroll view: elastic return and inertia frame by frame at 60 steps per second, the wheel, bounds,
// drags, scrollbars and the value-changed event. The view is 200 x 200 in the middle of a 400 x 800
// screen (screen y 300..500); the content is 200 x 600, anchored and pivoted at its top centre, so
// anchored y 0 has its top at the view's top and 400 scrolls it to its bottom.

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiTestUtil.h"

using namespace uitest;

namespace {

class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("C");
        RectTransform* view = MakeRect("Scroll", canvas, {0, 0}, {200, 200});
        view->gameObject()->AddComponent<Image>();
        content = MakeRect("Content", view, {0, 0}, {200, 600}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().AddListener([this](Vector2) { ++changes; });
        Step();
        changes = 0;
    }
    float Y() const { return content->anchoredPosition().y; }

    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    int changes = 0;
};

TEST_F(ScrollRectTest, ElasticReturnFollowsTheSpringFrameByFrame) {
    content->SetAnchoredPosition({0, -50});  // pulled 50 below its top bound
    const float expected[] = {-47.777f, -42.7996f, -36.8071f, -30.7743f, -25.2053f, -20.3214f};
    for (float y : expected) {
        Step();
        EXPECT_NEAR(Y(), y, 2e-3f);
    }
    EXPECT_NEAR(scroll->velocity().y, 270.9524f, 0.05f);
    EXPECT_EQ(changes, 6);
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(Y(), 0, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    changes = 0;
    Step();
    EXPECT_EQ(changes, 0);  // at rest: no more events
}

TEST_F(ScrollRectTest, InertiaDeceleratesByTheRatePerSecond) {
    content->SetAnchoredPosition({0, 200});
    Step();
    scroll->SetVelocity({0, 600});
    const float expected[][2] = {
        {209.6718f, 580.3057f}, {219.0261f, 561.2578f}, {228.0733f, 542.8351f}, {236.8236f, 525.0172f}};
    for (const auto& e : expected) {
        Step();
        EXPECT_NEAR(Y(), e[0], 2e-3f);
        EXPECT_NEAR(scroll->velocity().y, e[1], 2e-3f);
    }
    scroll->SetInertia(false);
    Step();
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));

    // Clamped: coasting stops at the bound.
    scroll->SetInertia(true);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetVelocity({0, 3000});
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_NEAR(Y(), 400, 1e-3f);
}

TEST_F(ScrollRectTest, WheelAxesAndNormalizedPosition) {
    content->SetAnchoredPosition({0, 200});
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    const Vector2 over{200, 400};
    EventSystem::InjectScroll(over, {3, 1});  // vertical-only: the larger component, x as it is
    Step();
    EXPECT_NEAR(Y(), 203, 1e-4f);
    EventSystem::InjectScroll(over, {1, 3});  // y negated
    Step();
    EXPECT_NEAR(Y(), 200, 1e-4f);

    scroll->SetVerticalNormalizedPosition(1);  // the top
    EXPECT_NEAR(Y(), 0, 1e-3f);
    scroll->SetVelocity({0, 50});
    scroll->SetVerticalNormalizedPosition(1.00001f);  // moves less than 0.01: nothing, velocity kept
    EXPECT_EQ(scroll->velocity(), Vector2(0, 50));
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(Y(), 400, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));

    // Content shorter than the view: nothing to scroll.
    content->SetSizeDelta({200, 100});
    content->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, DragFollowsThePointerUnlessDragInputIsIgnored) {
    content->SetAnchoredPosition({0, 200});
    Step();
    Down({200, 400});
    MoveTo({200, 420});  // passes the 10 pixel threshold: the drag begins here
    MoveTo({200, 450});
    EXPECT_NEAR(Y(), 230, 1e-3f);
    Up({200, 450});

    // Past the bound the content follows with growing resistance (elastic).
    content->SetAnchoredPosition({0, 0});
    scroll->StopMovement();
    Step();
    Down({200, 400});
    MoveTo({200, 390});  // the drag begins here
    MoveTo({200, 300});  // 90 further down, all past the top bound
    EXPECT_NEAR(Y(), -ScrollRect::RubberDelta(90, 200), 1e-3f);
    EXPECT_GT(Y(), -90);
    Up({200, 300});
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(Y(), 0, 1e-3f);

    scroll->SetIgnoreDragInput(true);
    content->SetAnchoredPosition({0, 200});
    Step();
    Down({200, 400});
    MoveTo({200, 420});
    MoveTo({200, 450});
    Up({200, 450});
    EXPECT_NEAR(Y(), 200, 1e-3f);
    EventSystem::InjectScroll({200, 400}, {0, -5});  // the wheel still works
    Step();
    EXPECT_NEAR(Y(), 205, 1e-3f);
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndDrivesTheContent) {
    RectTransform* barRect = MakeRect("Bar", scroll, {110, 0}, {20, 200});
    RectTransform* handle = MakeRect("Handle", barRect, {0, 0}, {0, 0});
    auto* bar = barRect->gameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    content->SetAnchoredPosition({0, 100});
    Step();
    EXPECT_NEAR(bar->size(), 200.0f / 600, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(handle->anchorMin().y, 0.75f * (1 - 200.0f / 600), 1e-4f);

    bar->SetValue(0);  // to the bottom
    EXPECT_NEAR(Y(), 400, 1e-3f);
    Step();
    EXPECT_NEAR(bar->value(), 0, 1e-4f);

    scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    content->SetSizeDelta({200, 150});  // fits: no scrolling needed, the bar hides
    Step();
    EXPECT_FALSE(barRect->gameObject()->activeSelf());
}

}  // namespace
