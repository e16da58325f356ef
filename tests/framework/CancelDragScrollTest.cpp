// The drag-less scroll view (wheel and code only) and the recycling grid on it: its per-frame poll
// and the timed slide to an item.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/listview/CancelDragScrollRect.h"
#include "framework/listview/CancelDragUnlimitedGridController.h"
#include "tests/framework/ListViewTestUtil.h"

using namespace listviewtest;
using namespace EFramework;

namespace {

/// Takes the drags that reach it.
class DragCatcher : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Counted separately, so that a test can check that a drag had exactly one start and one end
    // whatever the number of moves between them.
    int begun = 0, dragged = 0, ended = 0;
    void OnBeginDrag(PointerEventData&) override { ++begun; }
    void OnDrag(PointerEventData&) override { ++dragged; }
    void OnEndDrag(PointerEventData&) override { ++ended; }
};

class CancelDragTestCell : public UnlimitedGridCell<int> {
    KM_COMPONENT(CancelDragTestCell)
    int removedTop = 0;
    // Raised when a cell is taken away at the top edge, which lets the slide test prove that cells
    // were reused.
    void RemoveFromTop() override { ++removedTop; }
};
KM_REGISTER_COMPONENT(CancelDragTestCell, UnlimitedGridCell<int>)

class CancelDragTestList : public CancelDragUnlimitedGridController<int> {
public:
    // The data list and the count given to the grid must agree, so both are set from the same
    // number before the content is refreshed.
    void Show(int count) {
        m_DataList.clear();
        for (int i = 0; i < count; ++i) m_DataList.push_back(i);
        m_GridContent.InitGridRect(count, {100, 100});
        UpdateContent();
    }
    // The downcast holds because MakeList gives the grid a prefab of this cell type and no other.
    std::vector<CancelDragTestCell*> Cells() {
        std::vector<CancelDragTestCell*> out;
        for (auto* c : m_GridContent.GetCellList()) out.push_back(static_cast<CancelDragTestCell*>(c));
        return out;
    }
    // A matching index is not enough: an inactive cell is not on show and is skipped. The result
    // is null when no active cell shows the item.
    CancelDragTestCell* CellFor(int dataIndex) {
        for (auto* c : Cells())
            if (c->DataIndex() == dataIndex && c->gameObject()->activeSelf()) return c;
        return nullptr;
    }
};

const Vector2 kCentre{200, 400};  // the middle of the screen, where the scroll views sit

class CancelDragScrollTest : public ListViewTest {
protected:
    void SetUp() override {
        ListViewTest::SetUp();
        // Injected pointer and wheel events are handed out by this object, so it has to exist
        // before a test steps.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    /// A scroll view that the pointer hits (it carries an image) inside a panel that takes drags.
    template <class ScrollT>
    ScrollT* MakeHitScrollView(bool vertical) {
        ScrollT* s = MakeScrollView<ScrollT>(vertical, {200, 300});
        // The template keyword is needed because the type of s depends on ScrollT. Without it the
        // compiler would read the '<' as less-than.
        s->gameObject()->template AddComponent<Image>();
        RectTransform* panel = MakeRect("Panel", canvas->transform(), {400, 800}, {0.5f, 0.5f}, {0.5f, 0.5f});
        s->transform()->SetParent(panel, false);
        // Points at the newest panel: a second call replaces the catcher of the first.
        catcher = panel->gameObject()->AddComponent<DragCatcher>();
        // Content of 2000 in a view of 300 or 200 leaves plenty of room to move, so a result is
        // not cut short by the end of the content.
        s->content()->SetSizeDelta(vertical ? Vector2{200, 2000} : Vector2{2000, 300});
        return s;
    }

    void Drag(Vector2 from, Vector2 by) {
        EventSystem::InjectPointerDown(0, from);
        Step();
        for (int i = 1; i <= 5; ++i) {
            // Five moves with a frame after each one: for a drag of 120 the pointer advances 24 at
            // a time, and each position is handled before the next is sent.
            EventSystem::InjectPointerMove(0, from + by * (static_cast<float>(i) / 5));
            Step();
        }
        EventSystem::InjectPointerUp(0, from + by);
        Step();
    }

    CancelDragTestList* MakeList(bool vertical) {
        scroll = MakeScrollView<CancelDragScrollRect>(vertical, {200, 300});
        list = scroll->gameObject()->AddComponent<CancelDragTestList>();
        // The prefab and the padding are set before the step, so they are in place when the
        // controller first runs.
        list->m_GridPrefab = MakeCellPrefab<CancelDragTestCell>(vertical, {100, 100});
        // The padding of 5 goes on the leading edge: the top of a vertical list, the left of a
        // horizontal one. The expected slide positions include it.
        list->SetRectOffsetAgent(vertical ? RectOffset{0, 0, 5, 0} : RectOffset{5, 0, 0, 0});
        Step();
        return list;
    }

    DragCatcher* catcher = nullptr;
    // Both stay null until MakeList runs, and another call replaces them.
    CancelDragScrollRect* scroll = nullptr;
    CancelDragTestList* list = nullptr;
};

TEST_F(CancelDragScrollTest, WheelMovesTheContentOnItsAxes) {
    struct Case {
        bool horizontal, vertical;
        Vector2 wheel;
        Vector2 moved;
    };
    const Case cases[] = {
        {false, true, {3, 1}, {0, 3}},   // the larger horizontal turn scrolls a vertical view, not negated
        {false, true, {1, 3}, {0, -3}},  // a positive vertical turn moves the content down
        {true, false, {1, 3}, {-3, 0}},  // a horizontal view takes the larger vertical turn, negated
        {true, false, {3, 1}, {3, 0}},   // or its own
        {true, true, {1, 2}, {1, -2}},   // both axes: x as it is, y negated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wheel " << c.wheel.x << ", " << c.wheel.y);
        auto* s = MakeHitScrollView<CancelDragScrollRect>(c.vertical);
        s->SetHorizontal(c.horizontal);
        s->SetVertical(c.vertical);
        Step();
        const Vector2 before = s->content()->anchoredPosition();
        // The wheel turn is queued and takes effect during the following step, so the start
        // position has to be read before it.
        EventSystem::InjectScroll(kCentre, c.wheel);
        Step();
        const Vector2 moved = s->content()->anchoredPosition() - before;
        EXPECT_NEAR(moved.x, c.moved.x, 1e-4f);
        EXPECT_NEAR(moved.y, c.moved.y, 1e-4f);
        // Hides this case's view, since the next one is built in the same place and must receive
        // the wheel itself.
        s->transform()->parent()->gameObject()->SetActive(false);
    }
}

TEST_F(CancelDragScrollTest, DragGoesPastTheViewToWhatTakesDrags) {
    auto* s = MakeHitScrollView<CancelDragScrollRect>(true);
    Step();
    Drag(kCentre, {0, 120});
    // The view lies under the pointer but takes no part in the drag, so the content stays put and
    // the parent panel gets the whole gesture.
    EXPECT_EQ(s->content()->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(catcher->begun, 1);
    EXPECT_GT(catcher->dragged, 0);
    EXPECT_EQ(catcher->ended, 1);

    // The engine's ordinary scroll view in the same place takes the same drag itself.
    s->transform()->parent()->gameObject()->SetActive(false);
    auto* plain = MakeHitScrollView<ScrollRect>(true);
    Step();
    Drag(kCentre, {0, 120});
    EXPECT_GT(plain->content()->anchoredPosition().y, 50);
    // This is the catcher of the second panel, with fresh counts. Zero means the ordinary view
    // kept the drag to itself.
    EXPECT_EQ(catcher->begun, 0);
}

TEST_F(CancelDragScrollTest, TemplatesMayNotTurnDragsBackOn) {
    auto* s = MakeHitScrollView<CancelDragScrollRect>(true);
    // The call is accepted but changes nothing: the drag below still leaves the content where it
    // was.
    s->SetIgnoreDragInput(false);
    Step();
    Drag(kCentre, {0, 120});
    EXPECT_EQ(s->content()->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_NE(TypeRegistry::Find("CancelDragScrollRect"), nullptr);
}

TEST_F(CancelDragScrollTest, PressNoticeStopsCoasting) {
    auto* s = MakeHitScrollView<CancelDragScrollRect>(true);
    // Inertia is what lets a velocity set from code carry the content on from frame to frame.
    s->SetInertia(true);
    Step();
    s->SetVelocity({0, 500});
    Step();
    EXPECT_GT(s->content()->anchoredPosition().y, 0) << "coasting";
    PointerEventData press;
    press.button = PointerEventData::InputButton::Left;
    // Called directly and without a drag, so the stop can only come from the press notice.
    s->OnInitializePotentialDrag(press);
    EXPECT_EQ(s->velocity(), (Vector2{0, 0}));
    const float y = s->content()->anchoredPosition().y;
    Step();
    EXPECT_FLOAT_EQ(s->content()->anchoredPosition().y, y);
}

TEST_F(CancelDragScrollTest, SlideMovesLinearlyThenRefreshesAndRecycles) {
    struct Case {
        bool vertical;
        float target;  // 3 items of 100 plus 3 spacings of 5, plus padding 5, less one spacing
    };
    // The horizontal target is negative because the content moves left to bring later items into
    // view, while vertical content moves up.
    for (const Case& c : {Case{true, 315}, Case{false, -315}}) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        MakeList(c.vertical);
        list->Show(20);
        Step();
        list->SlideGrid(3, 1);
        auto axisOf = [&] {
            const Vector2 ap = scroll->content()->anchoredPosition();
            return c.vertical ? ap.y : ap.x;
        };
        // The whole slide takes 18 frames at 60 per second. Frame 9 is halfway at 157.5, and frame
        // 17 is at 297.5, which shows an even speed without easing.
        Step(9);  // half of 0.3 s
        EXPECT_NEAR(axisOf(), c.target / 2, 1e-3f);
        Step(8);
        EXPECT_NEAR(axisOf(), c.target * 17 / 18, 1e-3f);
        Step();
        // Compared far more tightly than the steps before it: the slide has to end on the target
        // itself.
        EXPECT_FLOAT_EQ(axisOf(), c.target);
        CancelDragTestCell* third = list->CellFor(3);
        ASSERT_NE(third, nullptr);
        if (c.vertical) {
            // Padding of 5 plus three strides of 105 puts the item's top at 320 down the content.
            // With the content moved by 315 it sits 5 below the top of the view.
            EXPECT_FLOAT_EQ(third->Top().y, -5 - 3 * 105.0f);
            int removed = 0;
            for (auto* cell : list->Cells()) removed += cell->removedTop;
            EXPECT_GT(removed, 0) << "cells above the new position were reused";
        } else {
            EXPECT_FLOAT_EQ(third->Left().x, 5 + 3 * 105.0f);
        }
        // The view now starts at 315. Vertically it reaches 615: item 5 starts at 530 and item 6
        // at 635, out of view. Horizontally it reaches 515, so item 4 at 425 is the last.
        const int lastInView = c.vertical ? 5 : 4;  // the view is 300 high, 200 wide
        for (int i = 3; i <= lastInView; ++i) EXPECT_NE(list->CellFor(i), nullptr) << "item " << i << " in view";
        scroll->gameObject()->SetActive(false);
    }
}

TEST_F(CancelDragScrollTest, PollReportsTheContentsPlace) {
    MakeList(true);
    list->Show(20);
    Step(2);
    std::vector<Vector2> seen;
    // Attached after the first steps, so notices from the start-up are not collected.
    scroll->onValueChanged().AddListener([&](Vector2 p) { seen.push_back(p); });
    Step(3);
    EXPECT_TRUE(seen.empty()) << "content at rest at (0, 0) reports nothing";

    scroll->content()->SetAnchoredPosition({0, 300});
    Step();
    // Throws away the notice of the move itself and keeps the three resting frames apart.
    seen.clear();
    Step(3);
    ASSERT_EQ(seen.size(), 3u) << "resting away from (0, 0): once in every frame";
    // The value is the content's position with y reversed, not a fraction from 0 to 1.
    for (Vector2 p : seen) EXPECT_EQ(p, (Vector2{0, -300}));
}

TEST_F(CancelDragScrollTest, SlideWithBothAxesOnlyLogs) {
    MakeList(true);
    list->Show(20);
    Step();
    // The list was built vertical, so this turns both axes on and leaves the slide without a
    // single direction to follow.
    scroll->SetHorizontal(true);
    // Has to exist before the slide is asked for, since the error is logged during that call.
    LogCapture log;
    list->SlideGrid(3, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ScrollRect滑动模式设置错误！"));
    // Thirty frames outlast the 18 of a normal slide, so a movement that had started would show.
    Step(30);
    EXPECT_EQ(scroll->content()->anchoredPosition(), (Vector2{0, 0}));
}

}  // namespace
