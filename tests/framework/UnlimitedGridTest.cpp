// The recycling grid view on the engine's scroll view: worked layouts, recycling while scrolling,
// jumps, refreshing, changing the data, and the logged failures.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/listview/UnlimitedGridController.h"
#include "tests/framework/ListViewTestUtil.h"

using namespace listviewtest;
using namespace EFramework;

namespace {

// Tests a recycling grid through a small concrete list and cell. Show fills the data and the size
// entries and calls UpdateContent, which sizes the content and makes and binds cells; tests then
// move the content and step the engine so that the list recycles. Cells count their callbacks, and
// ExpectCovered works out each item's place from its index alone, independently of the grid. Data
// and size entries are separate stores, so a test that changes one has to bring the other into
// line, except where a mismatch is the point.
struct Row {
    int value = 0;
    float height = 0;  // > 0: the cell takes this height when it shows the item
};

class UnlimitedGridTestCell : public UnlimitedGridCell<Row> {
    KM_COMPONENT(UnlimitedGridTestCell)
    int shown = -1;
    int onShowCalls = 0;
    // Tell the two directions of recycling apart: scrolling forward takes cells off the top,
    // scrolling back takes them off the bottom.
    int removedTop = 0, removedBottom = 0;
    void UpdateUIView(const Row& data) override {
        shown = data.value;
        // A row without a height leaves the cell at the height it already has.
        if (data.height > 0) SetRectHeight(data.height);
    }
    float OnShow() override {
        ++onShowCalls;
        return 0;
    }
    void RemoveFromTop() override { ++removedTop; }
    void RemoveFromBottom() override { ++removedBottom; }
};
KM_REGISTER_COMPONENT(UnlimitedGridTestCell, UnlimitedGridCell<Row>)

class UnlimitedGridTestList : public UnlimitedGridController<Row> {
    KM_COMPONENT(UnlimitedGridTestList)
    void Show(int count, GridRect size = {100, 100}, int firstValue = 0) {
        m_DataList.clear();
        for (int i = 0; i < count; ++i) m_DataList.push_back({firstValue + i, 0});
        // Needs one size entry per item, and has to come before UpdateContent, which reads them.
        m_GridContent.InitGridRect(count, size);
        UpdateContent();
    }
    // Edits made through this reference show up only after UpdateContent.
    std::vector<Row>& Data() { return m_DataList; }
    GridContent<Row>& Content() { return m_GridContent; }
    std::vector<UnlimitedGridTestCell*> Cells() {
        std::vector<UnlimitedGridTestCell*> out;
        // The cast holds because these tests give the list prefabs made from this cell class.
        for (auto* c : m_GridContent.GetCellList()) out.push_back(static_cast<UnlimitedGridTestCell*>(c));
        return out;
    }
    UnlimitedGridTestCell* CellFor(int dataIndex) {
        // Inactive cells keep a data index, so they are passed over; the result is null when no
        // active cell shows the item.
        for (auto* c : Cells())
            if (c->DataIndex() == dataIndex && c->gameObject()->activeSelf()) return c;
        return nullptr;
    }
    // Scroll direction is judged against this position, so setting it chooses how the next move is
    // read.
    void SetPrevScrollPos(Vector2 p) { m_PrevScrollPos = p; }
};
KM_REGISTER_COMPONENT(UnlimitedGridTestList, UnlimitedGridController<Row>)

class UnlimitedGridTest : public ListViewTest {
protected:
    /// A list on a scroll view of `viewSize`, ready after its start step.
    UnlimitedGridTestList* MakeList(bool vertical, Vector2 viewSize, int groups = 1, Vector2 cellSize = {100, 100}) {
        scroll = MakeScrollView<ScrollRect>(vertical, viewSize);
        list = scroll->gameObject()->AddComponent<UnlimitedGridTestList>();
        // Prefab and group count are set between adding the component and the step, so they are in
        // place when its start runs.
        list->m_GridPrefab = MakeCellPrefab<UnlimitedGridTestCell>(vertical, cellSize);
        list->m_GroupCount = groups;
        Step();
        return list;
    }
    RectTransform* content() { return scroll->content(); }

    /// Every item of a vertical list whose place overlaps the viewport has exactly one active cell
    /// bound to it, at its place, showing it. Items 100 x 100, spacing 5, no padding.
    void ExpectCovered(int count, int groups, float viewHeight, float viewWidth) {
        // Converts to content coordinates, where y falls downwards: moved up by 23, a 300 high
        // view spans -23 to -323.
        const float viewTop = -content()->anchoredPosition().y;
        const float viewBottom = viewTop - viewHeight;
        // A multiset, so an item bound to two active cells shows up as a count of 2 and fails.
        std::multiset<int> active;
        for (auto* c : list->Cells())
            if (c->gameObject()->activeSelf()) active.insert(c->DataIndex());
        for (int i = 0; i < count; ++i) {
            const float top = -static_cast<float>(i / groups) * 105;
            // Both comparisons are strict, so an item that only touches the edge of the view is
            // not required to have a cell.
            if (!(top - 100 < viewTop && top > viewBottom)) continue;
            // Leaves the helper here, before a null from CellFor could be used.
            ASSERT_EQ(active.count(i), 1u) << "item " << i << " with the view at " << viewTop;
            UnlimitedGridTestCell* c = list->CellFor(i);
            EXPECT_FLOAT_EQ(c->Top().y, top) << "item " << i;
            EXPECT_FLOAT_EQ(c->Left().x, -viewWidth / 2 + static_cast<float>(i % groups) * 105) << "item " << i;
            EXPECT_EQ(c->shown, i);
        }
    }

    ScrollRect* scroll = nullptr;
    UnlimitedGridTestList* list = nullptr;
};

TEST_F(UnlimitedGridTest, WorkedLayouts) {
    struct Case {
        const char* name;
        bool vertical;
        int groups;
        int count;
        // In the order left, right, top, bottom.
        RectOffset padding;
        float length;                       // content size along the axis
        std::function<Vector2(int)> place;  // expected (Left.x, Top.y) of item i
    };
    // A vertical content 200 wide has its left edge at x = -100; a horizontal one 300 high its top at y = 150.
    // clang-format off
    const Case cases[] = {
        {"two columns", true, 2, 5, {}, 310,
         [](int i) { return Vector2{-100.0f + (i % 2) * 105.0f, -(i / 2) * 105.0f}; }},
        {"padded column", true, 1, 3, {10, 0, 20, 7}, 337,
         [](int i) { return Vector2{-90.0f, -20.0f - i * 105.0f}; }},
        {"two rows", false, 2, 5, {6, 3, 4, 0}, 319,
         [](int i) { return Vector2{6.0f + (i / 2) * 105.0f, 146.0f - (i % 2) * 105.0f}; }},
        {"one line", true, 1, 1, {0, 0, 5, 5}, 110, [](int) { return Vector2{-100, -5}; }},
        {"two lines", true, 1, 2, {}, 205, [](int i) { return Vector2{-100.0f, -i * 105.0f}; }},
        {"no items", true, 1, 0, {0, 0, 8, 4}, 12, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is 600 long and the longest content 337, so each item must have a cell.
        MakeList(c.vertical, c.vertical ? Vector2{200, 600} : Vector2{600, 300}, c.groups);
        list->SetRectOffsetAgent(c.padding);
        list->Show(c.count);
        const Vector2 size = content()->sizeDelta();
        // Padding, lines and the gaps between lines: five items in two columns make three lines, 3
        // * 100 + 2 * 5 = 310; the padded column adds 20 + 7 for 337. With no items just the
        // padding remains, 8 + 4 = 12.
        EXPECT_FLOAT_EQ(c.vertical ? size.y : size.x, c.length);
        EXPECT_EQ(static_cast<int>(list->Cells().size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            UnlimitedGridTestCell* cell = list->CellFor(i);
            ASSERT_NE(cell, nullptr) << "item " << i;
            EXPECT_FLOAT_EQ(cell->Left().x, c.place(i).x) << "item " << i;
            EXPECT_FLOAT_EQ(cell->Top().y, c.place(i).y) << "item " << i;
            EXPECT_EQ(cell->onShowCalls, 1);
        }
        // The next case builds its own scroll view, so this one is switched off first.
        scroll->gameObject()->SetActive(false);
    }
}

TEST_F(UnlimitedGridTest, FillMakesTheFirstCellOfEveryGroup) {
    MakeList(true, {400, 600}, 3);
    list->Show(2);
    // The first line is made whole even when the data ends inside it: two items in three groups
    // still give three cells.
    ASSERT_EQ(list->Cells().size(), 3u);
    UnlimitedGridTestCell* third = list->Cells()[2];
    EXPECT_EQ(third->DataIndex(), 2);
    EXPECT_FALSE(third->gameObject()->activeSelf()) << "item 2 is past the data";
}

TEST_F(UnlimitedGridTest, RecyclesForwardAndBackWhileScrolling) {
    MakeList(true, {210, 300}, 2);
    list->Show(40);  // 20 lines, 2095 long
    Step();
    const size_t made = list->Cells().size();
    ExpectCovered(40, 2, 300, 210);
    const float end = 2095 - 300;
    int removedTop = 0;
    // Steps of 23 share no factor with the line length of 105, so the view's edges fall at many
    // different offsets within a line.
    for (float y = 23; y < end; y += 23) {
        content()->SetAnchoredPosition({0, y});
        Step();
        ExpectCovered(40, 2, 300, 210);
    }
    for (auto* c : list->Cells()) removedTop += c->removedTop;
    // The pass ends at 1794, where 17 whole lines, or 34 cells, lie above the view.
    EXPECT_GT(removedTop, 30) << "cells left across the top and were reused";
    const size_t afterForward = list->Cells().size();
    // Leaves room for one more line of two cells, for when the view cuts through a line at both
    // ends.
    EXPECT_LE(afterForward, made + 2) << "scrolling reuses cells instead of making new ones";
    for (float y = end; y >= 0; y -= 23) {
        content()->SetAnchoredPosition({0, y});
        Step();
        ExpectCovered(40, 2, 300, 210);
    }
    EXPECT_EQ(list->Cells().size(), afterForward) << "a backward pass never makes cells";
    int removedBottom = 0;
    for (auto* c : list->Cells()) removedBottom += c->removedBottom;
    EXPECT_GT(removedBottom, 30);
}

TEST_F(UnlimitedGridTest, HorizontalListRecyclesToo) {
    MakeList(false, {300, 200});
    list->Show(30);
    Step();
    for (float x = -31; x > -2000; x -= 31) {
        content()->SetAnchoredPosition({x, 0});
        Step();
        // The content moves left, to negative x, as the view goes forward.
        const float left = -x;  // the viewport's left edge in the content
        for (int i = 0; i < 30; ++i) {
            const float l = static_cast<float>(i) * 105;
            if (!(l < left + 300 && l + 100 > left)) continue;
            UnlimitedGridTestCell* c = list->CellFor(i);
            ASSERT_NE(c, nullptr) << "item " << i << " at " << x;
            EXPECT_FLOAT_EQ(c->Left().x, l);
        }
    }
    // A 300 wide view can overlap at most four items, which leaves one spare cell.
    EXPECT_LE(list->Cells().size(), 5u);
}

TEST_F(UnlimitedGridTest, JumpLandsOnTheItemsLine) {
    struct Case {
        int groups;
        int index;
        float y;
    };
    // 100-high items, spacing 5, padding top 5: a line ahead of the item adds 105.
    const Case cases[] = {{1, 5, 525}, {2, 5, 210}, {2, 4, 210}, {3, 5, 105}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups << " groups, item " << c.index);
        MakeList(true, {320, 300}, c.groups);
        list->SetRectOffsetAgent({0, 0, 5, 0});
        list->Show(60);
        const size_t before = list->Cells().size();
        list->ShowGridByIndex(c.index, 0);
        EXPECT_FLOAT_EQ(content()->anchoredPosition().y, c.y);
        for (auto* cell : list->Cells()) EXPECT_EQ(cell->removedTop, 0) << "direction 0 recycles nothing";
        EXPECT_GE(list->Cells().size(), before);
        scroll->gameObject()->SetActive(false);
    }
}

TEST_F(UnlimitedGridTest, JumpForwardRecyclesIntoView) {
    MakeList(true, {200, 300});
    list->Show(50);
    Step();
    list->ShowGridByIndex(20, 1);
    // Item 20 starts at 2100, and one spacing less is 2095; there is no padding here.
    EXPECT_FLOAT_EQ(content()->anchoredPosition().y, 20 * 105 - 5);
    // Checked before any step, so the jump itself has to recycle the cells; the check after the
    // step shows that the scroll that follows does not undo it.
    ExpectCovered(50, 1, 300, 200);
    Step();
    ExpectCovered(50, 1, 300, 200);
}

TEST_F(UnlimitedGridTest, RefreshRebindsAndRechainsCells) {
    MakeList(true, {200, 600});
    list->Show(4);
    const size_t made = list->Cells().size();
    list->Data()[1] = {77, 150};  // another value, and a taller cell
    // The content length comes from the size entries, while the cell takes its height from the
    // row, so both must be told about 150.
    list->SetGridHeight(1, 150);
    list->UpdateContent();
    EXPECT_EQ(list->CellFor(1)->shown, 77);
    EXPECT_FLOAT_EQ(list->CellFor(1)->RectHeight(), 150);
    EXPECT_FLOAT_EQ(list->CellFor(2)->Top().y, -105 - 155) << "the next cell follows the taller one";
    EXPECT_FLOAT_EQ(list->CellFor(3)->Top().y, -105 - 155 - 105);
    // 450 of items and 15 of spacing, 465 in all.
    EXPECT_FLOAT_EQ(content()->sizeDelta().y, 100 + 150 + 100 + 100 + 3 * 5);
    EXPECT_EQ(list->Cells().size(), made);
}

TEST_F(UnlimitedGridTest, ShrinkingAndGrowingTheData) {
    MakeList(true, {200, 600});
    list->Show(10);
    const std::vector<UnlimitedGridTestCell*> cells = list->Cells();
    // Item 5 starts at 525, inside the view; item 6 would start at 630.
    ASSERT_EQ(cells.size(), 6u);  // 600 high: items 0..5

    // Values now start at 100, so a cell that was not bound again would show an old number.
    list->Show(3, {100, 100}, 100);
    EXPECT_FLOAT_EQ(content()->sizeDelta().y, 310);
    // Compares the pointers, so a cell destroyed and made again would be noticed as well as a
    // change in number.
    EXPECT_EQ(list->Cells(), cells) << "no cell made or destroyed";
    for (auto* c : cells) {
        // Cells 3 to 5 keep their indexes and are only switched off, ready for the data to grow
        // again.
        EXPECT_EQ(c->gameObject()->activeSelf(), c->DataIndex() < 3) << "item " << c->DataIndex();
        if (c->DataIndex() < 3) {
            EXPECT_EQ(c->shown, 100 + c->DataIndex());
        }
    }

    list->Show(12, {100, 100}, 200);
    EXPECT_FLOAT_EQ(content()->sizeDelta().y, 12 * 100 + 11 * 5);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(list->CellFor(i), nullptr);
        EXPECT_EQ(list->CellFor(i)->shown, 200 + i);
    }
    EXPECT_EQ(list->Cells().size(), cells.size());
}

TEST_F(UnlimitedGridTest, ScrollingBackPastTheStartDeactivatesThenReusesCells) {
    MakeList(true, {200, 300});
    list->Show(20);
    Step();
    content()->SetAnchoredPosition({0, -250});  // pulled down past the first item
    Step();
    int negative = 0;
    // Cells moved above item 0 take indexes below zero, where there is no data to show.
    for (auto* c : list->Cells())
        if (c->DataIndex() < 0) {
            ++negative;
            EXPECT_FALSE(c->gameObject()->activeSelf());
        }
    EXPECT_GT(negative, 0);
    content()->SetAnchoredPosition({0, 0});
    Step();
    // A small forward move after the return; by then the cells with negative indexes must be bound
    // to real items again.
    content()->SetAnchoredPosition({0, 10});
    Step();
    ExpectCovered(20, 1, 300, 200);
}

TEST_F(UnlimitedGridTest, ZeroSizeCellsStopTheRecyclingLoop) {
    MakeList(true, {200, 300}, 1, {100, 0});
    // With no height and no spacing, a cell moved to the end stays at the same place, still above
    // the view, so a loop waiting for it to leave would not finish.
    list->m_SpacingHeight = 0;
    list->Show(5, {0, 100});
    Step();
    content()->SetAnchoredPosition({0, 40});  // every cell now lies above the view
    list->SetPrevScrollPos({0, 1});           // so the next notification reads as forward
    Step();                                   // would spin for ever without the guard
    for (auto* c : list->Cells()) EXPECT_EQ(c->removedTop, 0);
    content()->SetAnchoredPosition({0, -40});
    Step();
    // All five items sit at one place, so one cell per item is enough and none is added by moving
    // either way.
    EXPECT_EQ(list->Cells().size(), 5u);
}

TEST_F(UnlimitedGridTest, FailuresAreLogged) {
    LogCapture log;
    MakeList(true, {200, 300});
    list->m_GridPrefab.Reset();
    list->Show(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Grid prefab is null!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "实例化格子预制体失败！！！"));
    EXPECT_TRUE(list->Cells().empty());

    log.Clear();
    list->m_GridPrefab = MakeCellPrefab<UnlimitedGridTestCell>(true, {100, 100});
    // Items 2 and 3 have no entry; each counts as 100, so the content is still 4 * 100 + 3 * 5 =
    // 415 long.
    list->Content().InitGridRect(2, {100, 100});  // fewer entries than items
    list->Data().resize(4);
    list->UpdateContent();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "不存在当前格子:3"));
    EXPECT_FLOAT_EQ(content()->sizeDelta().y, 4 * 100 + 3 * 5) << "missing entries take the default size";
    list->SetGridHeight(9, 50);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "不存在当前格子:9"));
    EXPECT_EQ(list->Content().First(7), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no data ! key = 7"));

    UnlimitedGridTestCell* cell = list->CellFor(0);
    auto* rt = cell->CachedRectTransform();
    // Equal x anchors leave the width free, while y anchors of 0 and 1 tie the height to the
    // parent, so only the height is refused.
    rt->SetAnchorMin({0.5f, 0});  // stretched vertically
    rt->SetAnchorMax({0.5f, 1});
    const Vector2 sd = rt->sizeDelta();
    cell->SetRectHeight(40);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "当前锚点状态无法设置高度值,CurAnchorState：XCLOSE"));
    EXPECT_EQ(rt->sizeDelta(), sd);
    cell->SetRectWidth(40);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 40) << "width is free in XCLOSE";
    // The x anchors are now 0 and 0.5, so the width is stretched too and is refused like the
    // height.
    rt->SetAnchorMin({0, 0});
    cell->SetRectWidth(10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "当前锚点状态无法设置宽度值,CurAnchorState：ALLOPEN"));
}

TEST_F(UnlimitedGridTest, BothAxesIsAnError) {
    MakeList(true, {200, 300});
    scroll->SetHorizontal(true);
    LogCapture log;
    list->Show(6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ScrollRect滑动模式设置错误！"));
    EXPECT_FLOAT_EQ(content()->sizeDelta().y, 0) << "the content is left as it was";
    EXPECT_EQ(list->Cells().size(), 1u) << "the first cell is still made, nothing is filled";
    // Far enough that a working list would have to recycle.
    content()->SetAnchoredPosition({0, 500});
    Step();
    EXPECT_EQ(list->Cells()[0]->DataIndex(), 0) << "nothing recycles";
}

TEST_F(UnlimitedGridTest, ConcreteListsCarryTheSceneFields) {
    const TypeInfo* type = TypeRegistry::Find("UnlimitedGridTestList");
    ASSERT_NE(type, nullptr);
    // The test list declares none of these itself; they have to be reachable from its type through
    // the base.
    for (const char* field :
         {"m_GridPrefab", "m_GridWidth", "m_SpacingHeight", "m_RectOffset", "m_VisibleRectOffset", "m_GroupCount"})
        EXPECT_NE(type->FindField(field), nullptr) << field;
}

}  // namespace
