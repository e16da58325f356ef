// Layout groups against worked numbers. The container is 200 x 300 with its pivot in the middle, so
// its local rect is (-100, -150, 200, 300): a child `top` units below the container's top edge has
// its top at y = 150 - top.

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestUtil.h"

using namespace uitest;

namespace {

struct Box {
    float left, right, bottom, top;
};

Box BoxOf(const RectTransform* rt) {
    const Rect r = rt->rect();
    const Vector3 p = rt->localPosition();
    return {p.x + r.xMin(), p.x + r.xMax(), p.y + r.yMin(), p.y + r.yMax()};
}

#define EXPECT_BOX(rt, l, r, b, t)            \
    do {                                      \
        const Box box_ = BoxOf(rt);           \
        EXPECT_NEAR(box_.left, (l), 1e-3f);   \
        EXPECT_NEAR(box_.right, (r), 1e-3f);  \
        EXPECT_NEAR(box_.bottom, (b), 1e-3f); \
        EXPECT_NEAR(box_.top, (t), 1e-3f);    \
    } while (0)

class LayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("C");
        container = MakeRect("Container", canvas, {0, 0}, {200, 300});
    }
    RectTransform* Child(const char* name, Vector2 size) { return MakeRect(name, container, {0, 0}, size); }
    Canvas* canvas = nullptr;
    RectTransform* container = nullptr;
};

TEST_F(LayoutTest, VerticalSpacingPaddingAndInactiveChildren) {
    auto* v = container->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({10, 10, 20, 20});
    v->SetSpacing(5);
    v->SetChildControlHeight(false);
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", {30, 50});
    RectTransform* b = Child("B", {30, 60});
    RectTransform* hidden = Child("Hidden", {30, 40});
    hidden->gameObject()->SetActive(false);
    RectTransform* c = Child("C", {30, 70});
    Step();
    EXPECT_BOX(a, -90, 90, 80, 130);  // width: 200 minus the side padding (controlled, expanded)
    EXPECT_BOX(b, -90, 90, 15, 75);
    EXPECT_BOX(c, -90, 90, -60, 10);
    EXPECT_FLOAT_EQ(v->preferredHeight(), 20 + 50 + 5 + 60 + 5 + 70 + 20);

    hidden->gameObject()->SetActive(true);  // shown again: the next frame makes room for it
    Step();
    EXPECT_BOX(hidden, -90, 90, -30, 10);
    EXPECT_BOX(c, -90, 90, -105, -35);

    // A disabled group leaves its children where they are.
    v->SetEnabled(false);
    b->gameObject()->SetActive(false);
    Step();
    EXPECT_BOX(c, -90, 90, -105, -35);
}

TEST_F(LayoutTest, HorizontalSharesSurplusByFlexibleAndAlignsTheRest) {
    auto* h = container->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    h->SetChildControlHeight(false);
    RectTransform* fixed = Child("Fixed", {0, 40});
    auto* fe = fixed->gameObject()->AddComponent<LayoutElement>();
    fe->SetPreferredWidth(40);
    RectTransform* wide = Child("Wide", {0, 40});
    auto* we = wide->gameObject()->AddComponent<LayoutElement>();
    we->SetPreferredWidth(20);
    we->SetFlexibleWidth(1);
    Step();
    // 200 wide: 40 + 10 + 20 preferred, the 130 left go to the flexible one.
    EXPECT_BOX(fixed, -100, -60, 110, 150);
    EXPECT_BOX(wide, -50, 100, 110, 150);

    we->SetFlexibleWidth(-1);  // no flexible child: the row sits by childAlignment
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    Step();
    EXPECT_BOX(fixed, -35, 5, -20, 20);
    EXPECT_BOX(wide, 15, 35, -20, 20);

    we->SetIgnoreLayout(true);  // left alone, the other one centres by itself
    Step();
    EXPECT_BOX(fixed, -20, 20, -20, 20);
}

TEST_F(LayoutTest, GridCellsByConstraintAndCorner) {
    auto* g = container->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({50, 40});
    g->SetSpacing({10, 5});
    g->SetPadding({5, 0, 10, 0});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Child("Cell", {1, 1}));
    Step();
    EXPECT_BOX(cells[0], -95, -45, 100, 140);
    EXPECT_BOX(cells[4], -35, 15, 55, 95);   // row 1, column 1
    EXPECT_BOX(cells[6], -95, -45, 10, 50);  // row 2, column 0
    EXPECT_FLOAT_EQ(g->preferredHeight(), 10 + 3 * 40 + 2 * 5);

    g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Step();
    EXPECT_BOX(cells[0], 25, 75, 100, 140);  // the first cell now at the right end of its row
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithTextAndForcedRebuildIsImmediate) {
    container->SetPivot({0.5f, 1});
    auto* v = container->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    container->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Text* t = Child("Label", {0, 0})->gameObject()->AddComponent<Text>();
    t->SetFontSize(20);
    t->SetText("one");
    const float line = static_cast<float>(Font::Default()->LineHeight(20));
    LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    EXPECT_FLOAT_EQ(container->rect().height, line);
    t->SetText("one\ntwo\nthree");
    EXPECT_FLOAT_EQ(container->rect().height, line);  // marked, not yet rebuilt
    Step();
    EXPECT_FLOAT_EQ(container->rect().height, 3 * line);
    EXPECT_FLOAT_EQ(t->rectTransform()->rect().height, 3 * line);
}

}  // namespace
