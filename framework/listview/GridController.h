#pragma once
// The cells an infinite grid shows at the moment, in display order, and a queue of free cells.
// The grid view makes and hands in the cells; this list only orders, finds and places them.
// Only the cell type is declared here (the cell's header does not need this one); whoever
// instantiates the list also includes InfiniteGridCell.h.

#include <deque>
#include <functional>
#include <string>

#include "engine/Log.h"
#include "framework/listview/CellLinkedList.h"
#include "framework/listview/InfiniteGridMoveType.h"

namespace EFramework {

template <class T>
class InfiniteGridCell;

template <class T>
class GridController {
public:
    using CellType = InfiniteGridCell<T>;
    using Node = typename CellLinkedList<CellType>::Node;
    using UpdateCallback = std::function<void(CellType*, int)>;

    int GridCount() const { return gridCount_; }
    Node* First() { return mGridLinkedList.First(); }
    Node* Last() { return mGridLinkedList.Last(); }

    void AddFirst(CellType* uiGrid) {
        ++gridCount_;
        mGridLinkedList.AddFirst(uiGrid);
    }
    void AddLast(CellType* uiGrid) {
        ++gridCount_;
        mGridLinkedList.AddLast(uiGrid);
    }
    /// Puts the cell right after the node at `index` (positions count from 1; 0 also means the
    /// first node); nothing without such a node.
    void AddByIndex(int index, CellType* uiGrid) {
        Node* node = GetNode(index);
        if (!node) return;
        mGridLinkedList.AddAfter(node, uiGrid);
        ++gridCount_;
    }

    /// Queues the first cell for reuse and drops its node (the cell is not hidden here).
    void RemvoeFirst() {
        Node* node = First();
        if (!node) return;
        Recovery(node->Value());
        mGridLinkedList.Remove(node);
        --gridCount_;
    }
    void RemoveLast() {
        Node* node = Last();
        if (!node) return;
        Recovery(node->Value());
        mGridLinkedList.Remove(node);
        --gridCount_;
    }
    void RemoveByIndex(int index) {
        Node* node = GetNode(index);
        if (!node) return;
        Recovery(node->Value());
        mGridLinkedList.Remove(node);
        --gridCount_;
    }

    /// Puts the cell at the back of the free queue; the list is not touched.
    void Recovery(CellType* grid) { mGridQueue.push_back(grid); }

    /// The oldest free cell, taken out of the queue; null when none is left.
    CellType* GetGridCellEmpty() {
        while (!mGridQueue.empty()) {
            CellType* cell = mGridQueue.front().Get();
            mGridQueue.pop_front();
            if (cell) return cell;  // a cell destroyed meanwhile is of no use
        }
        return nullptr;
    }

    /// The node whose cell shows `dataIndex`, searched from the nearer end.
    Node* GetGridNode(int dataIndex) {
        Node* first = First();
        Node* last = Last();
        if (!first || !first->Value() || !last->Value() || dataIndex < first->Value()->DataIndex() ||
            dataIndex > last->Value()->DataIndex()) {
            engine::Log::Error("dataIndex 错误：" + std::to_string(dataIndex));
            return nullptr;
        }
        const bool fromBack = last->Value()->DataIndex() - dataIndex < dataIndex - first->Value()->DataIndex();
        for (Node* n = fromBack ? last : first; n; n = fromBack ? n->Previous() : n->Next())
            if (n->Value() && n->Value()->DataIndex() == dataIndex) return n;
        return nullptr;
    }

    /// Calls back every cell with its data index, front to back, and places every cell after the
    /// first one spacing after its predecessor. A callback may take its cell out of the list.
    void UpdateGridView(InfiniteGridMoveType moveType, float spacing, const UpdateCallback& updateCallback) {
        if (mGridLinkedList.Empty()) return;
        bool first = true;
        for (const engine::Ref<CellType>& ref : mGridLinkedList.Snapshot()) {
            CellType* cell = ref.Get();
            if (!cell || !mGridLinkedList.Find(cell)) continue;
            if (updateCallback) updateCallback(cell, cell->DataIndex());
            if (!first) UpdateGridPos(moveType, cell, spacing);
            first = false;
        }
    }

    /// Places the node's cell one spacing after the previous node's cell.
    void UpdateGridPos(InfiniteGridMoveType moveType, Node* node, float spacing) {
        if (!node) return;
        Node* prev = node->Previous();
        if (!prev || !prev->Value() || !node->Value()) return;
        CellType* cell = node->Value();
        CellType* before = prev->Value();
        if (moveType == InfiniteGridMoveType::Vertical) {
            const engine::Vector2 b = before->Bottom();
            cell->SetTop({b.x, b.y - spacing});
        } else if (moveType == InfiniteGridMoveType::Horizontal) {
            const engine::Vector2 r = before->Right();
            cell->SetLeft({r.x + spacing, r.y});
        }
    }
    void UpdateGridPos(InfiniteGridMoveType moveType, CellType* grid, float spacing) {
        UpdateGridPos(moveType, mGridLinkedList.Find(grid), spacing);
    }

    /// Hides every cell in use and queues it; the list ends empty.
    void RecoverAllGrid() {
        while (Node* node = First()) {
            if (CellType* cell = node->Value()) {
                cell->Hide();
                Recovery(cell);
            }
            mGridLinkedList.Remove(node);
            --gridCount_;
        }
        if (gridCount_ > 0) engine::Log::Error("GridCount > 0 !!!:" + std::to_string(gridCount_));
    }

    /// Free cells waiting for reuse.
    int FreeCount() const { return static_cast<int>(mGridQueue.size()); }

private:
    /// The node at a position counted from 1 (0 and 1 both give the first node).
    Node* GetNode(int index) {
        Node* n = First();
        for (int i = 1; n && i < index; ++i) n = n->Next();
        return n;
    }

    CellLinkedList<CellType> mGridLinkedList;
    std::deque<engine::Ref<CellType>> mGridQueue;
    int gridCount_ = 0;
};

}  // namespace EFramework
