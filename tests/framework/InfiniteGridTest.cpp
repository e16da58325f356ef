// The infinite grid view: content sizes from the items' declared sizes, the frame-stepped first
// fill, recycling at both ends while scrolling, jumps, data changes and the logged failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/listview/InfiniteGridController.h"
#include "tests/framework/ListViewTestUtil.h"

using namespace listviewtest;
using namespace EFramework;

namespace {

// Drives an infinite list inside a scroll view frame by frame and compares its live cells with
// positions worked out from the item sizes. Items declare their size, the test cell takes that
// size when bound and counts how it was recycled, and the test list opens the controller's
// protected data and nodes to the checks. A test makes the list, sets the items to load, runs Init
// until the fill has ended, then moves the content and steps a frame before looking. Data edited
// in place shows after UpdateContent, while Init loads afresh.
class Block : public IGridCell {
public:
    // Height comes before width, so Block(0, 1000) is 1000 high and 100 wide. The defaults also
    // make the type default constructible, which vector's resize needs.
    Block(int v = 0, float h = 100, float w = 100) : value(v), height(h), width(w) {}
    float GridHeight() const override { return height; }
    void SetGridHeight(float v) override { height = v; }
    float GridWidth() const override { return width; }
    void SetGridWidth(float v) override { width = v; }
    EFramework::GridType GridType() const override { return type; }
    void SetGridType(EFramework::GridType v) override { type = v; }

    int value;
    float height, width;
    EFramework::GridType type = EFramework::GridType::Simple;
};

// Records the last value bound to it. The removal counters are not reset on reuse, so the tests
// can add them up over a whole scroll.
class InfiniteGridTestCell : public InfiniteGridCell<Block> {
    KM_COMPONENT(InfiniteGridTestCell)
    int shown = -1;
    int removedTop = 0, removedBottom = 0, removedLeft = 0, removedRight = 0;
    // The cell takes the item's declared size here, so its edges match the sizes the expected
    // positions are computed from.
    void UpdateUIView(const Block& data) override {
        shown = data.value;
        SetRectHeight(data.height);
        SetRectWidth(data.width);
    }
    void RemoveFromTop() override { ++removedTop; }
    void RemoveFromBottom() override { ++removedBottom; }
    void RemoveFromLeft() override { ++removedLeft; }
    void RemoveFromRight() override { ++removedRight; }
};
KM_REGISTER_COMPONENT(InfiniteGridTestCell, InfiniteGridCell<Block>)

class InfiniteGridTestList : public InfiniteGridController<Block> {
public:
    std::vector<Block> next;  // what LoadData hands over
    // Copies, so next keeps its items and a further Init loads the same data again unless a test
    // changes it.
    void LoadData() override { mDataList = next; }
    // False again as soon as Init restarts the list, and true once the stepped fill has ended.
    bool Ready() const { return mIsIniteEnd; }
    std::vector<Block>& Data() { return mDataList; }
    // Cells in node order, which need not be the child order under the content. Recycled cells are
    // children too but do not appear here.
    std::vector<InfiniteGridTestCell*> Live() {
        std::vector<InfiniteGridTestCell*> out;
        for (auto* n = mGridController.First(); n; n = n->Next())
            out.push_back(static_cast<InfiniteGridTestCell*>(n->Value()));
        return out;
    }
    std::vector<int> LiveIndices() {
        std::vector<int> out;
        for (auto* c : Live()) out.push_back(c->DataIndex());
        return out;
    }
};

/// Items of a pointer type work the same as items held by value.
class SharedBlockList : public InfiniteGridController<std::shared_ptr<Block>> {
public:
    void LoadData() override {
        for (float h : {50.0f, 50.0f, 50.0f}) mDataList.push_back(std::make_shared<Block>(0, h, 100));
    }
};

// Gives item i the value i, so a cell's shown value can be checked directly against its data
// index.
std::vector<Block> Blocks(int count, float h = 100, float w = 100) {
    std::vector<Block> out;
    for (int i = 0; i < count; ++i) out.emplace_back(i, h, w);
    return out;
}

class InfiniteGridTest : public ListViewTest {
protected:
    InfiniteGridTestList* MakeList(bool vertical, Vector2 viewSize = {200, 300}) {
        scroll = MakeScrollView<ScrollRect>(vertical, viewSize);
        list = scroll->gameObject()->AddComponent<InfiniteGridTestList>();
        list->mObjGridPrefab = MakeCellPrefab<InfiniteGridTestCell>(vertical, {100, 100});
        Step();
        return list;
    }
    /// Init and step until the first fill has finished; returns the frames it took.
    int InitAndWait() {
        list->Init();
        int frames = 0;
        // The limit ends the wait if the list never becomes ready, leaving the checks that follow
        // to fail instead of hanging the run.
        while (!list->Ready() && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }
    RectTransform* content() { return scroll->content(); }

    /// A vertical list of 100-high items, spacing 5, no padding: every item overlapping the
    /// viewport has one live, shown cell at its place; the live cells run in item order.
    void ExpectCovered(float viewHeight) {
        // The content hangs from its top edge, so moving it up by 310 puts the top of the view at
        // -310 in content coordinates.
        const float viewTop = -content()->anchoredPosition().y;
        // A multiset, so two live cells for one item count as 2 and fail the check for exactly
        // one.
        std::multiset<int> live;
        int previous = -1;
        for (auto* c : list->Live()) {
            EXPECT_TRUE(c->IsShow());
            EXPECT_GT(c->DataIndex(), previous) << "live cells in item order";
            previous = c->DataIndex();
            live.insert(c->DataIndex());
            // One item plus its spacing is 105, so item 3 has its top at -315.
            EXPECT_FLOAT_EQ(c->Top().y, -105.0f * static_cast<float>(c->DataIndex()));
            EXPECT_EQ(c->shown, c->DataIndex());
        }
        for (int i = 0; i < static_cast<int>(list->Data().size()); ++i) {
            const float top = -105.0f * static_cast<float>(i);
            // Strict comparisons: an item that merely touches the edge needs no cell. With the
            // view from -310 to -610, item 2 ends exactly at -310 and is not required, though a
            // live cell for it is accepted.
            if (top - 100 < viewTop && top > viewTop - viewHeight) {
                EXPECT_EQ(live.count(i), 1u) << "item " << i << " with the view at " << viewTop;
            }
        }
    }

    ScrollRect* scroll = nullptr;
    InfiniteGridTestList* list = nullptr;
};

TEST_F(InfiniteGridTest, ContentSizeAndFirstFillTiming) {
    struct Case {
        bool vertical;
        RectOffset padding;
        float length;
    };
    // Three items of 50 with spacing 5: 150 + two spacings, plus the padding on the axis.
    for (const Case& c : {Case{true, {}, 160}, Case{true, {0, 0, 7, 3}, 170}, Case{false, {4, 6, 0, 0}, 170}}) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        MakeList(c.vertical, {400, 400});
        // Padding and items must be in place before Init, which computes the content size from
        // them.
        list->mRectOffset = c.padding;
        list->next = Blocks(3, 50, 50);
        EXPECT_EQ(InitAndWait(), 4) << "n + 1 frames for n items";
        const Vector2 sd = content()->sizeDelta();
        EXPECT_FLOAT_EQ(c.vertical ? sd.y : sd.x, c.length);
        const std::vector<InfiniteGridTestCell*> live = list->Live();
        ASSERT_EQ(live.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            if (c.vertical) {
                // The comparison counts as 0 or 1, so the 7 applies just to the padded case, where
                // the third cell's top is at -117.
                EXPECT_FLOAT_EQ(live[i]->Top().y, -7.0f * (c.padding.top > 0) - 55.0f * i);
            } else {
                EXPECT_FLOAT_EQ(live[i]->Left().x, 4.0f + 55.0f * i);
            }
        }
        if (c.vertical && c.padding.top == 0) {
            EXPECT_FLOAT_EQ(live[2]->Bottom().y, -160);
        }
        // Retires this scroll view, because the next case builds another one on the same canvas.
        scroll->gameObject()->SetActive(false);
    }

    scroll = MakeScrollView<ScrollRect>(true, {200, 300});
    auto* shared = scroll->gameObject()->AddComponent<SharedBlockList>();
    shared->mObjGridPrefab = MakeCellPrefab<InfiniteGridTestCell>(true, {100, 100});
    shared->Init();
    // Read without stepping a frame: the content gets its full length during Init, before the
    // cells are filled in.
    EXPECT_FLOAT_EQ(content()->sizeDelta().y, 160);
}

TEST_F(InfiniteGridTest, FirstFillMakesCellsOnlyForItemsInView) {
    struct Case {
        const char* name;
        float startY;  // content position when Init first runs
        std::vector<Block> items;
        size_t cells;
    };
    // In the first row items 0 to 2 start at 0, -105 and -210, while item 3 would start at -315,
    // below the view's end at -300. In the last row the item runs from 0 to -1000 around a view
    // from -100 to -400, so neither of its edges is inside.
    const Case cases[] = {
        {"from the start", 0, Blocks(10), 3},           // items 0..2 reach into the 300-high view
        {"scrolled away", 1000, Blocks(20), 0},         // nothing at the start position is in view
        {"covers the view", 100, {Block(0, 1000)}, 0},  // both edges outside the visible region
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeList(true);
        content()->SetAnchoredPosition({0, c.startY});
        list->next = c.items;
        InitAndWait();
        EXPECT_EQ(list->Live().size(), c.cells);
        scroll->gameObject()->SetActive(false);
    }
}

TEST_F(InfiniteGridTest, RecyclesAtBothEndsWhileScrolling) {
    MakeList(true);
    list->next = Blocks(30);
    InitAndWait();
    // The first report after the list is ready is compared with (0, 0) and reads as backward, so
    // the list takes its first move with a nudge that reveals nothing.
    content()->SetAnchoredPosition({0, 1});
    Step();
    // The content is 3145 long and the view 300, so 2845 is the last offset that still fills the
    // view.
    const float end = 30 * 105 - 5 - 300;
    // Steps of 23 are well below the 105 from one item to the next, so at most one new item comes
    // into view per frame.
    for (float y = 24; y < end; y += 23) {
        content()->SetAnchoredPosition({0, y});
        Step();
        ExpectCovered(300);
    }
    // The loop above stops at 2830, so the first step here still goes forward by 15 before the
    // direction turns.
    for (float y = end; y >= 0; y -= 23) {
        content()->SetAnchoredPosition({0, y});
        Step();
        ExpectCovered(300);
    }
    // A 300 view overlaps at most four items, since five would need three whole items and four
    // gaps, 320 in all. The bound leaves room for one spare.
    EXPECT_LE(content()->childCount(), 5) << "cells are reused, not made anew";
    int top = 0, bottom = 0;
    // Goes over the content's children rather than the live cells, so counts kept by hidden,
    // recycled cells are included.
    for (int i = 0; i < content()->childCount(); ++i) {
        auto* c = content()->GetChild(i)->gameObject()->GetComponent<InfiniteGridTestCell>();
        top += c->removedTop;
        bottom += c->removedBottom;
    }
    // About 27 of the 30 items pass each edge in a full run, so 20 leaves a margin.
    EXPECT_GT(top, 20);
    EXPECT_GT(bottom, 20);
}

TEST_F(InfiniteGridTest, HorizontalListRecyclesAtBothEnds) {
    MakeList(false, {300, 200});
    list->next = Blocks(30);
    InitAndWait();
    content()->SetAnchoredPosition({-1, 0});
    Step();
    // The content hangs from its left edge, so scrolling towards later items takes x below zero.
    for (float x = -40; x > -2500; x -= 39) {
        content()->SetAnchoredPosition({x, 0});
        Step();
    }
    for (float x = -2500; x < 0; x += 39) {
        content()->SetAnchoredPosition({x, 0});
        Step();
        const float left = -x;
        for (int i = 0; i < 30; ++i) {
            const float l = 105.0f * static_cast<float>(i);
            // Skips items that do not overlap the 300-wide view. Coverage is checked on this
            // return leg, after the forward leg has already recycled cells.
            if (!(l < left + 300 && l + 100 > left)) continue;
            bool found = false;
            for (auto* c : list->Live())
                if (c->DataIndex() == i) {
                    found = true;
                    EXPECT_FLOAT_EQ(c->Left().x, l);
                }
            EXPECT_TRUE(found) << "item " << i << " at " << x;
        }
    }
    int left = 0, right = 0;
    for (int i = 0; i < content()->childCount(); ++i) {
        auto* c = content()->GetChild(i)->gameObject()->GetComponent<InfiniteGridTestCell>();
        left += c->removedLeft;
        right += c->removedRight;
    }
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
}

TEST_F(InfiniteGridTest, JumpStopsWhereTheListEnds) {
    // Item 4 starts at 420 and the jump stops one spacing earlier, at 415. Item 9 would give 940
    // but is held at 1045 - 300 = 745. Index -3 is treated as item 0, which gives -5.
    struct Case {
        int index;
        float y;
    };
    // 10 items of 100, spacing 5, no padding; the list ends 1045 below the top, the view is 300.
    for (const Case& c : {Case{0, -5}, Case{4, 415}, Case{9, 745}, Case{-3, -5}}) {
        SCOPED_TRACE(testing::Message() << "item " << c.index);
        MakeList(true);
        list->next = Blocks(10);
        InitAndWait();
        list->ShowGridByIndex(c.index);
        // The content moves within the call itself; the frame stepped afterwards lets the cells
        // catch up.
        EXPECT_FLOAT_EQ(content()->anchoredPosition().y, c.y);
        Step();
        ExpectCovered(300);
        scroll->gameObject()->SetActive(false);
    }
}

TEST_F(InfiniteGridTest, ShrinkingAndGrowingTheData) {
    MakeList(true);
    list->next = Blocks(10);
    InitAndWait();
    content()->SetAnchoredPosition({0, 1});  // the first report reads as backward (see above)
    Step();
    list->ShowGridByIndex(3);  // the view runs from 310 to 610 below the top
    Step();
    // Item 2 ends exactly at 310, the top of the view, and is still live; item 5 starts at 525 and
    // reaches past the bottom.
    ASSERT_EQ(list->LiveIndices(), (std::vector<int>{2, 3, 4, 5}));

    list->Data().resize(4);
    // Editing the data changes nothing on screen by itself. This call drops the cells of items
    // that no longer exist and resizes the content.
    list->UpdateContent();
    EXPECT_EQ(list->LiveIndices(), (std::vector<int>{2, 3}));
    EXPECT_FLOAT_EQ(content()->sizeDelta().y, 4 * 100 + 3 * 5);
    const std::vector<InfiniteGridTestCell*> live = list->Live();
    for (int i = 0; i < content()->childCount(); ++i) {
        auto* c = content()->GetChild(i)->gameObject()->GetComponent<InfiniteGridTestCell>();
        const bool isLive = std::find(live.begin(), live.end(), c) != live.end();
        EXPECT_EQ(c->IsShow(), isLive) << "the cells of items 4 and 5 are hidden and recycled";
    }

    // Counts hidden cells as well, so an equal count after growing shows that nothing new was
    // instantiated.
    const int made = content()->childCount();
    list->Data() = Blocks(10);
    list->UpdateContent();
    EXPECT_EQ(list->LiveIndices(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(content()->childCount(), made) << "the recycled cells come back first";
    ExpectCovered(300);
}

TEST_F(InfiniteGridTest, RestartRecyclesAndStartsOver) {
    MakeList(true);
    list->next = Blocks(10);
    InitAndWait();
    // Moves the list away from the start, so the reset to (0, 0) below has something to undo.
    list->ShowGridByIndex(4);
    Step();
    list->next = Blocks(6);
    list->Init();
    // Checked before another frame runs: the old cells are released inside Init, and the new ones
    // appear as the fill is stepped.
    EXPECT_TRUE(list->Live().empty());
    EXPECT_EQ(content()->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_FALSE(list->Ready());
    list->ShowGridByIndex(3);  // ignored until the fill is done
    EXPECT_EQ(content()->anchoredPosition(), (Vector2{0, 0}));
    while (!list->Ready()) Step();
    EXPECT_EQ(list->LiveIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(content()->sizeDelta().y, 6 * 100 + 5 * 5);
}

TEST_F(InfiniteGridTest, FailuresAreLogged) {
    MakeList(true);
    LogCapture log;
    list->mObjGridPrefab.Reset();
    list->next = Blocks(3);
    InitAndWait();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "实例化格子预制体失败!!!"));
    EXPECT_TRUE(list->Live().empty());

    // Without this, messages from the missing prefab would remain in the capture during the next
    // failure.
    log.Clear();
    // Scrolling is now on for both axes, which leaves the list no single direction to lay out
    // along.
    scroll->SetHorizontal(true);
    list->mObjGridPrefab = MakeCellPrefab<InfiniteGridTestCell>(true, {100, 100});
    InitAndWait();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ScrollRect 滑动模式设置错误!!!"));
    EXPECT_TRUE(list->Live().empty());

    scroll->SetHorizontal(false);
    InitAndWait();
    // With one axis again the same list recovers and fills; at() would throw if it had no live
    // cell.
    InfiniteGridTestCell* cell = list->Live().at(0);
    RectTransform* rt = cell->CachedRectTransform();
    // Anchors stretched over the parent make sizeDelta an offset from the parent's size, not a
    // height or width, so both setters refuse and warn.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // Read after the anchors change, so the final comparison covers the two setters alone.
    const Vector2 sd = rt->sizeDelta();
    cell->SetRectHeight(10);
    cell->SetRectWidth(10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "当前锚点状态无法设置高度值,CurAnchorState：AllOpen"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "当前锚点状态无法设置宽度值,CurAnchorState：AllOpen"));
    EXPECT_EQ(rt->sizeDelta(), sd);
}

}  // namespace
