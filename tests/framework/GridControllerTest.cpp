// The infinite grid's linked cell list: positions, search from the nearer end, layout, and the
// free queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/listview/GridController.h"
#include "framework/listview/InfiniteGridCell.h"

using namespace engine;
using namespace EFramework;

namespace {

// Links cells built on real RectTransforms into a grid controller and checks the chain, the free
// queue and the positions the layout writes. Cells come from MakeCell, go into the controller by
// end or by 1-based position, and are read back by walking the nodes or by draining the queue.
// Both routes compare cell pointers, so a test sees which cell moved and in what order. A removed
// cell passes from the chain to the queue, so removals must come before the reads that expect it
// there.
struct Item {
    int value = 0;
};

// Adds nothing to the base, so index and edge placement are tested as InfiniteGridCell provides
// them.
class Cell : public InfiniteGridCell<Item> {};

class GridControllerTest : public ::testing::Test {
protected:
    /// A 100 x 50 cell (pivot in the middle) showing `dataIndex`.
    Cell* MakeCell(int dataIndex, const std::string& name = "Cell") {
        GameObject* go = GameObject::CreateWithTransform(name, std::make_unique<RectTransform>());
        // The cast holds because the object was created with a RectTransform as its transform.
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({100, 50});
        Cell* c = go->AddComponent<Cell>();
        c->SetDataIndex(dataIndex);
        return c;
    }
    // Follows Next from First until null. The downcast relies on tests linking nothing but cells
    // from MakeCell.
    std::vector<Cell*> Order() {
        std::vector<Cell*> out;
        for (auto* n = list.First(); n; n = n->Next()) out.push_back(static_cast<Cell*>(n->Value()));
        return out;
    }

    // Declared before the list, so the engine is built first and destroyed last.
    Engine engine;
    GridController<Item> list;
};

TEST_F(GridControllerTest, SearchStartsFromTheNearerEnd) {
    // Duplicated indices tell which end a search started from: it returns the first match it meets.
    struct Case {
        // In the first row 13 is 3 away from the front index 10 and 1 away from the back index 14,
        // so a search from the back meets position 4 before position 3.
        std::vector<int> shown;
        int wanted;
        int position;  // 1-based, 0 = none
    };
    const Case cases[] = {
        {{10, 11, 13, 13, 14}, 13, 4},  // nearer the back: the later 13
        {{10, 12, 12, 13, 14}, 12, 2},  // nearer the front: the earlier 12
        {{10, 11, 12, 12, 14}, 12, 3},  // a tie searches forwards
        {{10, 11, 13, 14, 15}, 12, 0},  // inside the range but not shown: none, no error
    };
    for (const Case& c : cases) {
        // A fresh controller for each row keeps the previous row's cells out of the search; the
        // fixture's list is not used here.
        GridController<Item> l;
        std::vector<Cell*> cells;
        for (int i : c.shown) {
            cells.push_back(MakeCell(i));
            l.AddLast(cells.back());
        }
        LogCapture log;
        auto* node = l.GetGridNode(c.wanted);
        if (c.position == 0) {
            EXPECT_EQ(node, nullptr);
        } else {
            // Stops the test before the next line would dereference a null node.
            ASSERT_NE(node, nullptr);
            // Positions count from 1 and the vector from 0, hence the minus one.
            EXPECT_EQ(node->Value(), cells[c.position - 1]) << "wanted " << c.wanted;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(GridControllerTest, SearchOutsideTheShownRangeIsAnError) {
    LogCapture log;
    // An empty list has no range, so even a plausible index is reported.
    EXPECT_EQ(list.GetGridNode(3), nullptr) << "empty list";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "dataIndex 错误：3"));
    for (int i = 10; i <= 14; ++i) list.AddLast(MakeCell(i));
    // 15 and 9 lie one past either end of the shown range 10 to 14. The index is part of the
    // message, so one capture can serve the three checks.
    EXPECT_EQ(list.GetGridNode(15), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "dataIndex 错误：15"));
    EXPECT_EQ(list.GetGridNode(9), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "dataIndex 错误：9"));
}

TEST_F(GridControllerTest, AddAndRemoveByPosition) {
    Cell* a = MakeCell(0, "a");
    Cell* b = MakeCell(1, "b");
    Cell* c = MakeCell(2, "c");
    Cell* d = MakeCell(3, "d");
    list.AddLast(b);
    list.AddFirst(a);
    list.AddLast(d);
    // Inserts after the node at the given position: with a, b, d linked, position 2 is b, so c
    // lands between b and d.
    list.AddByIndex(2, c);
    EXPECT_EQ(Order(), (std::vector<Cell*>{a, b, c, d}));
    EXPECT_EQ(list.GridCount(), 4);

    list.AddByIndex(9, MakeCell(9));  // no node at position 9
    EXPECT_EQ(list.GridCount(), 4);

    // Position 1 is the first node, so a leaves and b becomes the head.
    list.RemoveByIndex(1);
    EXPECT_EQ(Order(), (std::vector<Cell*>{b, c, d}));
    EXPECT_EQ(list.GridCount(), 3);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "removal queues the cell without hiding it";
    EXPECT_EQ(list.GetGridCellEmpty(), a);

    list.RemoveByIndex(7);  // nothing there
    EXPECT_EQ(list.GridCount(), 3);

    Cell* e = MakeCell(4, "e");
    // With b, c, d linked, e goes behind b just as position 1 would put it; AddFirst is the way to
    // get a new head.
    list.AddByIndex(0, e);  // 0 also inserts after the first node
    EXPECT_EQ(Order(), (std::vector<Cell*>{b, e, c, d}));
}

// Removing from an empty list must neither take the count below zero nor put anything in the free
// queue.
TEST_F(GridControllerTest, EndsOfAnEmptyListDoNothing) {
    list.RemvoeFirst();
    list.RemoveLast();
    EXPECT_EQ(list.GridCount(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.GetGridCellEmpty(), nullptr);
}

TEST_F(GridControllerTest, FreeQueueIsFirstInFirstOut) {
    Cell* a = MakeCell(0);
    Cell* b = MakeCell(1);
    Cell* c = MakeCell(2);
    list.AddLast(a);
    list.AddLast(b);
    list.RemoveLast();   // b
    list.RemvoeFirst();  // a
    // c was never linked. Recovery puts it in the same queue behind the removed cells and leaves
    // the count alone.
    list.Recovery(c);
    EXPECT_EQ(list.GridCount(), 0);
    // Cells leave in the order they were released, b before a, not in their former list order.
    EXPECT_EQ(list.GetGridCellEmpty(), b);
    EXPECT_EQ(list.GetGridCellEmpty(), a);
    EXPECT_EQ(list.GetGridCellEmpty(), c);
    EXPECT_EQ(list.GetGridCellEmpty(), nullptr);
}

TEST_F(GridControllerTest, RecoverAllHidesAndQueuesEveryCell) {
    Cell* cells[] = {MakeCell(0), MakeCell(1), MakeCell(2)};
    for (Cell* c : cells) list.AddLast(c);
    LogCapture log;
    // Unlike removal by position, this also deactivates the cells. They are queued from front to
    // back, which the loop below relies on when it takes one per cell.
    list.RecoverAllGrid();
    EXPECT_EQ(list.GridCount(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
    for (Cell* c : cells) {
        EXPECT_FALSE(c->gameObject()->activeSelf());
        EXPECT_EQ(list.GetGridCellEmpty(), c);
    }
}

TEST_F(GridControllerTest, UpdateGridViewChainsCellsOnTheAxis) {
    Cell* a = MakeCell(0);
    Cell* b = MakeCell(1);
    Cell* c = MakeCell(2);
    for (Cell* x : {a, b, c}) list.AddLast(x);
    // The pivot is in the middle, so a left edge at -50 and a top edge at x 0 both put the
    // 100-wide cell's centre at x 0; the two calls agree.
    a->SetLeft({-50, 0});
    a->SetTop({0, 200});

    std::vector<int> called;
    list.UpdateGridView(InfiniteGridMoveType::Vertical, 10,
                        [&](InfiniteGridCell<Item>*, int i) { called.push_back(i); });
    EXPECT_EQ(called, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(a->Top().y, 200) << "the first cell keeps its place";
    EXPECT_FLOAT_EQ(b->Top().y, a->Bottom().y - 10);
    EXPECT_FLOAT_EQ(b->Top().x, a->Bottom().x);
    // From 200, a ends at 150, b runs from 140 to 90, and c starts at 80.
    EXPECT_FLOAT_EQ(c->Top().y, 200 - 2 * 50 - 2 * 10);

    const float cY = c->AnchoredPositon().y;
    // A null callback is accepted and the cells are still placed.
    list.UpdateGridView(InfiniteGridMoveType::Horizontal, 10, nullptr);
    EXPECT_FLOAT_EQ(b->Left().x, a->Right().x + 10);
    // a ends at 50, b runs from 60 to 160, and c starts at 170.
    EXPECT_FLOAT_EQ(c->Left().x, -50 + 2 * 100 + 2 * 10);
    EXPECT_FLOAT_EQ(c->AnchoredPositon().y, cY) << "placing on x leaves y";

    const Vector2 before = b->AnchoredPositon();
    // The Error direction has no axis to place along, so positions stay as they were.
    list.UpdateGridView(InfiniteGridMoveType::Error, 10, nullptr);
    EXPECT_EQ(b->AnchoredPositon(), before);
}

// The walk must survive losing the node it is visiting: index 1 is removed inside its own
// callback, yet 2 and 3 still have to be visited and placed.
TEST_F(GridControllerTest, CallbackMayDropItsCellDuringTheWalk) {
    Cell* cells[] = {MakeCell(0), MakeCell(1), MakeCell(2), MakeCell(3)};
    for (Cell* x : cells) list.AddLast(x);
    cells[0]->SetTop({0, 0});
    std::vector<int> called;
    list.UpdateGridView(InfiniteGridMoveType::Vertical, 5, [&](InfiniteGridCell<Item>* cell, int i) {
        called.push_back(i);
        if (i == 1) {  // the grid view drops cells whose item is gone
            int position = 1;
            // The loop needs no null check because the cell is still linked while its callback
            // runs. It starts at 1 to match RemoveByIndex, so the second cell gives position 2.
            for (auto* n = list.First(); n->Value() != cell; n = n->Next()) ++position;
            list.RemoveByIndex(position);
        }
    });
    EXPECT_EQ(called, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Order(), (std::vector<Cell*>{cells[0], cells[2], cells[3]}));
    // The first cell ends at -50, so with spacing 5 the next remaining one starts at -55 and ends
    // at -105, which puts the last at -110.
    EXPECT_FLOAT_EQ(cells[2]->Top().y, -55) << "placed after the cell before it, the dropped one skipped";
    EXPECT_FLOAT_EQ(cells[3]->Top().y, -110);
}

}  // namespace
