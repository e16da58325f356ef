#pragma once
// A doubly linked list of weak cell handles whose nodes stay put while others come and go, so the
// list views can hold a node, step to its neighbours and remove nodes at either end or in between.
// A node belongs to one list; removing it frees it, so callers that remove while walking take the
// next node first (or walk a Snapshot()).

#include <cstddef>
#include <iterator>
#include <list>
#include <vector>

#include "engine/Object.h"

namespace EFramework {

template <class Cell>
class CellLinkedList {
public:
    class Node {
    public:
        /// The cell, or null once it was destroyed.
        Cell* Value() const { return value_.Get(); }
        Node* Next() const {
            auto n = std::next(self_);
            return n == owner_->nodes_.end() ? nullptr : &*n;
        }
        Node* Previous() const { return self_ == owner_->nodes_.begin() ? nullptr : &*std::prev(self_); }

    private:
        friend class CellLinkedList;
        engine::Ref<Cell> value_;
        const CellLinkedList* owner_ = nullptr;
        typename std::list<Node>::iterator self_;
    };

    CellLinkedList() = default;
    CellLinkedList(const CellLinkedList&) = delete;
    CellLinkedList& operator=(const CellLinkedList&) = delete;

    int Count() const { return static_cast<int>(nodes_.size()); }
    bool Empty() const { return nodes_.empty(); }
    Node* First() { return nodes_.empty() ? nullptr : &nodes_.front(); }
    Node* Last() { return nodes_.empty() ? nullptr : &nodes_.back(); }

    Node* AddFirst(Cell* cell) { return Insert(nodes_.begin(), cell); }
    Node* AddLast(Cell* cell) { return Insert(nodes_.end(), cell); }
    /// Puts the cell right after `node` (a node of this list).
    Node* AddAfter(Node* node, Cell* cell) { return Insert(std::next(node->self_), cell); }

    void Remove(Node* node) { nodes_.erase(node->self_); }
    void RemoveFirst() {
        if (!nodes_.empty()) nodes_.pop_front();
    }
    void RemoveLast() {
        if (!nodes_.empty()) nodes_.pop_back();
    }
    void Clear() { nodes_.clear(); }

    /// The first node holding this cell, or null.
    Node* Find(const Cell* cell) {
        for (Node& n : nodes_)
            if (n.value_.Get() == cell) return &n;
        return nullptr;
    }

    /// The cells front to back, for walks whose steps may change the list.
    std::vector<engine::Ref<Cell>> Snapshot() const {
        std::vector<engine::Ref<Cell>> out;
        out.reserve(nodes_.size());
        for (const Node& n : nodes_) out.push_back(n.value_);
        return out;
    }

private:
    Node* Insert(typename std::list<Node>::iterator where, Cell* cell) {
        auto it = nodes_.emplace(where);
        it->value_ = cell;
        it->owner_ = this;
        it->self_ = it;
        return &*it;
    }

    std::list<Node> nodes_;
};

}  // namespace EFramework
