// Rectangle maths against worked numbers: a 400 x 300 root with its pivot in the middle, so its
// rect is (-200, -150, 400, 300) and its local space is the parent space of every child below.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// An absolute tolerance. Coordinates here stay below 512 in size, where neighbouring floats are
// about 3e-5 apart, so a few steps of rounding pass while a real offset error does not.
constexpr float kEps = 1e-4f;

// Reads only .x and .y, so it takes 2D and 3D vectors alike and ignores z. The argument is
// evaluated twice, so pass expressions without side effects.
#define EXPECT_V2(v, ex, ey)            \
    do {                                \
        EXPECT_NEAR((v).x, (ex), kEps); \
        EXPECT_NEAR((v).y, (ey), kEps); \
    } while (0)

// No test in this fixture ticks the engine: each check runs straight after the setters, so rects,
// positions and corners must be up to date without a frame passing.
class RectTransformTest : public ::testing::Test {
protected:
    // The object is created with a RectTransform as its transform, which is what makes the
    // downcast valid. A null parent gives a root.
    RectTransform* Make(const char* name, Transform* parent) {
        GameObject* go = GameObject::CreateWithTransform(name, std::make_unique<RectTransform>(), parent);
        return static_cast<RectTransform*>(go->transform());
    }
    void SetUp() override {
        root = Make("Root", nullptr);
        root->SetSizeDelta({400, 300});
    }
    Engine engine;
    RectTransform* root = nullptr;
};

// With no parent rect to measure against, sizeDelta is the whole size. The rect starts at minus
// pivot times size: -0.5 * 400 = -200 and -0.5 * 300 = -150.
TEST_F(RectTransformTest, RootUsesSizeDeltaAsItsSize) {
    EXPECT_EQ(root->rect(), Rect(-200, -150, 400, 300));
    root->SetAnchoredPosition({7, 8});
    EXPECT_V2(root->localPosition(), 7, 8);
}

TEST_F(RectTransformTest, PointAnchorsAtTheCentre) {
    RectTransform* c = Make("C", root);
    c->SetSizeDelta({100, 50});
    c->SetAnchoredPosition({10, 20});
    EXPECT_EQ(c->rect(), Rect(-50, -25, 100, 50));
    EXPECT_V2(c->localPosition(), 10, 20);
    // The offsets are the rect's corners relative to the anchor point: 10 - 0.5 * 100 = -40 and 20
    // - 0.5 * 50 = -5, then 10 + 50 = 60 and 20 + 25 = 45.
    EXPECT_V2(c->offsetMin(), -40, -5);
    EXPECT_V2(c->offsetMax(), 60, 45);
}

TEST_F(RectTransformTest, PointAnchorsAtTheTopLeftCorner) {
    RectTransform* c = Make("C", root);
    c->SetAnchorMin({0, 1});
    c->SetAnchorMax({0, 1});
    c->SetPivot({0, 1});
    c->SetSizeDelta({100, 50});
    c->SetAnchoredPosition({10, -20});
    // The anchor point is the root's top-left corner, (-200, 150), so the pivot lands at (-200 +
    // 10, 150 - 20).
    EXPECT_V2(c->localPosition(), -190, 130);
    EXPECT_EQ(c->rect(), Rect(0, -50, 100, 50));
    auto w = c->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    EXPECT_V2(w[0], -190, 80);
    EXPECT_V2(w[1], -190, 130);
    EXPECT_V2(w[2], -90, 130);
    EXPECT_V2(w[3], -90, 80);
    auto l = c->GetLocalCorners();
    EXPECT_V2(l[0], 0, -50);
    EXPECT_V2(l[2], 100, 0);

    // Setting the local position derives the anchored position; z is the anchored z.
    c->SetLocalPosition({-150, 100, 5});
    // The same sum backwards: -150 - (-200) = 50 and 100 - 150 = -50.
    EXPECT_V2(c->anchoredPosition(), 50, -50);
    EXPECT_FLOAT_EQ(c->anchoredPosition3D().z, 5);
}

TEST_F(RectTransformTest, StretchAnchorsFollowOffsetsAndTheParentSize) {
    RectTransform* c = Make("C", root);
    c->SetAnchorMin({0, 0});
    c->SetAnchorMax({1, 1});
    c->SetOffsetMin({10, 20});
    c->SetOffsetMax({-30, -40});
    // sizeDelta is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60. It is added to
    // the anchored span, so the width is 400 - 40 = 360 and the height 300 - 60 = 240.
    EXPECT_V2(c->sizeDelta(), -40, -60);
    // The anchored position is offsetMin plus pivot times sizeDelta: 10 - 20 = -10 and 20 - 30 =
    // -10.
    EXPECT_V2(c->anchoredPosition(), -10, -10);
    EXPECT_EQ(c->rect(), Rect(-180, -120, 360, 240));
    auto w = c->GetWorldCorners();
    EXPECT_V2(w[0], -190, -130);
    EXPECT_V2(w[2], 170, 110);

    // The parent grows: the stretched child grows with it, insets kept.
    root->SetSizeDelta({500, 300});
    // The anchors now span 500, so the width is 500 - 40 = 460. The left edge is still 10 inside
    // the root's new left edge: -250 + 10 = -240.
    EXPECT_EQ(c->rect(), Rect(-230, -120, 460, 240));
    w = c->GetWorldCorners();
    EXPECT_V2(w[0], -240, -130);
    EXPECT_V2(w[2], 220, 110);
}

TEST_F(RectTransformTest, PivotChangeKeepsAnchoredPositionAndMovesTheRect) {
    RectTransform* c = Make("C", root);
    c->SetAnchorMin({0, 0});
    c->SetAnchorMax({1, 1});
    c->SetOffsetMin({10, 20});
    c->SetOffsetMax({-30, -40});
    c->SetPivot({0, 0});
    EXPECT_V2(c->anchoredPosition(), -10, -10);
    EXPECT_V2(c->sizeDelta(), -40, -60);
    // The anchor reference point follows the pivot within the anchored span, so it moves from the
    // root's centre to its corner (-200, -150), and adding (-10, -10) gives this. The bottom-left
    // corner moves from (-190, -130) to (-210, -160).
    EXPECT_V2(c->localPosition(), -210, -160);
    EXPECT_EQ(c->rect(), Rect(0, 0, 360, 240));
    EXPECT_V2(c->offsetMin(), -10, -10);
}

TEST_F(RectTransformTest, AnchoredChildrenMoveWhenTheParentResizes) {
    RectTransform* topLeft = Make("TL", root);
    topLeft->SetAnchorMin({0, 1});
    topLeft->SetAnchorMax({0, 1});
    topLeft->SetPivot({0, 1});
    topLeft->SetAnchoredPosition({10, -20});
    root->SetSizeDelta({500, 300});
    // The root's left edge is now at -250, so x becomes -250 + 10, while the top edge and y stay
    // as they were.
    EXPECT_V2(topLeft->localPosition(), -240, 130);
    EXPECT_V2(topLeft->anchoredPosition(), 10, -20);
    root->SetPivot({0, 0});  // the parent's rect now starts at its origin
    // The root's rect is now (0, 0, 500, 300) with its top-left at (0, 300), which gives (0 + 10,
    // 300 - 20).
    EXPECT_V2(topLeft->localPosition(), 10, 280);
}

TEST_F(RectTransformTest, NestedRectsAndScaledParents) {
    RectTransform* c = Make("C", root);
    c->SetAnchorMin({0, 0});
    c->SetAnchorMax({1, 1});
    c->SetOffsetMin({10, 20});
    c->SetOffsetMax({-30, -40});
    RectTransform* g = Make("G", c);  // bottom-right corner of C
    g->SetAnchorMin({1, 0});
    g->SetAnchorMax({1, 0});
    g->SetPivot({1, 0});
    g->SetSizeDelta({20, 20});
    // C's rect is (-180, -120, 360, 240) in its own space, so its bottom-right corner is (180,
    // -120), and G has no anchored offset from it.
    EXPECT_V2(g->localPosition(), 180, -120);
    auto w = g->GetWorldCorners();
    // C's pivot sits at (-10, -10) in the root, so G's corner is (180 - 10, -120 - 10). The
    // top-left corner is 20 to the left and 20 up from there.
    EXPECT_V2(w[3], 170, -130);
    EXPECT_V2(w[1], 150, -110);

    root->SetLocalPosition({100, 50, 0});
    root->SetLocalScale({2, 2, 1});
    w = g->GetWorldCorners();
    // The corner at (170, -130) in root space is scaled first and then moved by the root's
    // position.
    EXPECT_V2(w[3], 100 + 2 * 170, 50 + 2 * -130);
}

TEST_F(RectTransformTest, InsetFromEdgeAndSizeWithAnchors) {
    RectTransform* c = Make("C", root);
    // Each call fixes one axis only, so the two together place the rect. For the top edge, 150 -
    // 15 = 135 and the bottom is 40 lower, at 95.
    c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 60);
    auto w = c->GetWorldCorners();
    EXPECT_V2(w[1], -195, 135);  // top-left: 5 in from the left, 15 down from the top
    EXPECT_V2(w[3], -135, 95);
    c->SetAnchorMin({0, 0});
    c->SetAnchorMax({1, 0});
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(c->rect().width, 100);
    // With anchors spanning the root's 400, a width of 100 needs a sizeDelta of 100 - 400 = -300.
    // The same call with point anchors would store the size itself.
    EXPECT_FLOAT_EQ(c->sizeDelta().x, -300);
}

TEST_F(RectTransformTest, ReparentKeepsWorldOrAnchoredValues) {
    RectTransform* b = Make("B", nullptr);
    b->SetSizeDelta({200, 200});
    b->SetPivot({0, 0});
    b->SetLocalPosition({50, 0, 0});

    RectTransform* keepWorld = Make("W", root);
    keepWorld->SetAnchoredPosition({10, 20});
    keepWorld->SetParent(b, true);
    EXPECT_V2(keepWorld->position(), 10, 20);
    // B's rect is (0, 0, 200, 200) with its origin at world (50, 0), so the centre anchors refer
    // to (100, 100) in B. World (10, 20) is (-40, 20) in B, and subtracting the reference gives
    // (-140, -80).
    EXPECT_V2(keepWorld->anchoredPosition(), -140, -80);

    RectTransform* keepLocal = Make("L", root);
    keepLocal->SetAnchoredPosition({10, 20});
    keepLocal->SetParent(b, false);
    EXPECT_V2(keepLocal->anchoredPosition(), 10, 20);
    // Here the anchored values are kept and the world position changes: (100, 100) + (10, 20).
    EXPECT_V2(keepLocal->localPosition(), 110, 120);
}

TEST_F(RectTransformTest, PlainTransformBecomingARectTakesItsLocalXYAsAnchoredPosition) {
    GameObject* go = GameObject::Create("Plain", root);
    go->transform()->SetLocalPosition({30, 40, 0});
    auto* rt = go->AddComponent<RectTransform>();
    // Adding the component replaces the plain Transform, so the object's transform has to be the
    // new one.
    ASSERT_EQ(go->transform(), rt);
    EXPECT_V2(rt->localPosition(), 30, 40);
    EXPECT_V2(rt->anchoredPosition(), 30, 40);  // centre anchors of a centred parent: reference (0, 0)
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    // The anchored (30, 40) is kept and now counts from the root's bottom-left corner: -200 + 30
    // and -150 + 40.
    EXPECT_V2(rt->localPosition(), -170, -110);
}

TEST_F(RectTransformTest, TemplateChildrenStartAtAnchoredZeroAndCopiesKeepTheirPlacement) {
    // Item gives no anchoredPosition, so it tests the default. Bar stretches along the panel's
    // bottom edge, which ties its width to the size of a parent loaded from the same data.
    auto tmpl = Template::Parse(R"({"name": "Panel",
        "components": [{"type": "RectTransform", "sizeDelta": {"x": 200, "y": 100}, "pivot": {"x": 0, "y": 1}}],
        "children": [{"name": "Item", "components": [{"type": "RectTransform", "sizeDelta": {"x": 50, "y": 20}}]},
                     {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": {"x": 0, "y": 0},
                      "anchorMax": {"x": 1, "y": 0}, "sizeDelta": {"x": -20, "y": 10},
                      "anchoredPosition": {"x": 0, "y": 5}}]}]})",
                                "panel");
    ASSERT_TRUE(tmpl);
    GameObject* panel = Instantiate(*tmpl, root);
    auto* item = static_cast<RectTransform*>(panel->transform()->Find("Item"));
    auto* bar = static_cast<RectTransform*>(panel->transform()->Find("Bar"));
    ASSERT_TRUE(item && bar);
    EXPECT_V2(item->anchoredPosition(), 0, 0);
    EXPECT_V2(item->localPosition(), 100, -50);  // the middle of a rect (0, -100, 200, 100)
    EXPECT_EQ(bar->rect(), Rect(-90, -5, 180, 10));
    // Bar is 200 - 20 = 180 wide, its pivot halfway along the panel at x = 100, and 5 above the
    // panel's bottom edge at y = -100.
    EXPECT_V2(bar->localPosition(), 100, -95);

    GameObject* copy = Instantiate(panel, root);
    auto* copyBar = static_cast<RectTransform*>(copy->transform()->Find("Bar"));
    EXPECT_EQ(copyBar->rect(), bar->rect());
    // Local values match the original's because both panels have the same size and pivot. A copy
    // that recomputed its anchored position from another parent would differ here.
    EXPECT_V2(copyBar->localPosition(), 100, -95);
}

// The object's UI components are read once and kept while the UI changes elsewhere; a component added
// or removed on the object itself is seen at once, even one in the place of a removed one.
TEST_F(RectTransformTest, TheUIComponentListFollowsTheObjectsOwnComponents) {
    RectTransform* box = Make("Box", root);
    RectTransform* other = Make("Other", root);
    // This first read matters: it has the list built while the object has no group, so the next
    // check shows that adding one refreshes a list already read.
    EXPECT_TRUE(box->uiComponents().groups.empty());
    auto* row = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    ASSERT_EQ(box->uiComponents().groups.size(), 1u);
    EXPECT_EQ(box->uiComponents().groups[0].first, row);

    other->gameObject()->AddComponent<VerticalLayoutGroup>();
    other->gameObject()->SetActive(false);
    // The size is asserted before each index, so a wrong list ends the test instead of reading
    // past its end.
    ASSERT_EQ(box->uiComponents().groups.size(), 1u) << "a change elsewhere";
    EXPECT_EQ(box->uiComponents().groups[0].first, row);

    DestroyImmediate(row);
    // No frame runs between the removal and this read, so the list must not wait for a tick to
    // drop the group.
    EXPECT_TRUE(box->uiComponents().groups.empty());
    auto* column = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    ASSERT_EQ(box->uiComponents().groups.size(), 1u);
    EXPECT_EQ(box->uiComponents().groups[0].first, column);
    // The count must be one: the removed row would otherwise still be listed beside the column.
    EXPECT_EQ(box->uiComponents().behaviours.size(), 1u);
}

}  // namespace
