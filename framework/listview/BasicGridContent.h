#pragma once
// What the recycling grid's registry does, shared by its two controllers: the live cells by group
// (each group a chain in list order, groups kept in the order they were registered) and the table
// of item sizes. `Controller` answers the default sizes for missing table entries.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "framework/listview/CellLinkedList.h"
#include "framework/listview/GridRect.h"
#include "framework/listview/UnlimitedGridCell.h"
#include "framework/listview/UnlimitedGridMoveType.h"

namespace EFramework {

template <class T, class Controller>
class BasicGridContent {
public:
    using CellType = UnlimitedGridCell<T>;
    using EntryType = typename CellLinkedList<CellType>::Node;
    using UpdateCallback = std::function<void(CellType*, int)>;

    BasicGridContent() = default;
    BasicGridContent(const BasicGridContent&) = delete;
    BasicGridContent& operator=(const BasicGridContent&) = delete;

    void Init(Controller* controller) { mGridController = controller; }

    int GridCount() const { return gridCount_; }
    bool IsKeyExist(int key) const { return Find(key) != nullptr; }
    /// Keys of the registered groups, in registration order.
    std::vector<int> Keys() const {
        std::vector<int> out;
        for (const auto& g : dicGrid) out.push_back(g.first);
        return out;
    }

    /// Every registered cell, group after group, each group front to back.
    std::vector<CellType*> GetCellList() const {
        std::vector<CellType*> out;
        for (const auto& g : dicGrid)
            for (const engine::Ref<CellType>& c : g.second->Snapshot()) out.push_back(c.Get());
        return out;
    }

    void AddFirst(int key, CellType* cell) {
        Group(key).AddFirst(cell);
        ++gridCount_;
    }
    void AddLast(int key, CellType* cell) {
        Group(key).AddLast(cell);
        ++gridCount_;
    }
    void RemoveFirst(int key) { RemoveEnd(key, true); }
    void RemoveLast(int key) { RemoveEnd(key, false); }

    void Clear(int key) {
        for (auto it = dicGrid.begin(); it != dicGrid.end(); ++it)
            if (it->first == key) {
                gridCount_ -= it->second->Count();
                dicGrid.erase(it);
                return;
            }
    }
    void ClearAll() {
        dicGrid.clear();
        gridCount_ = 0;
    }

    /// The group's front or back entry; an unregistered group is an error.
    EntryType* First(int key) { return End(key, true); }
    EntryType* Last(int key) { return End(key, false); }

    /// Binds every cell of the group through the callback, front to back, and chains every cell
    /// after the front one spacing after its predecessor.
    void UpdateGrid(UnlimitedGridMoveType moveType, int key, float spacing, const UpdateCallback& updateCallback) {
        CellLinkedList<CellType>* group = Find(key);
        if (!group) return;
        for (EntryType* e = group->First(); e; e = e->Next()) {
            CellType* cell = e->Value();
            if (!cell) continue;
            if (updateCallback) updateCallback(cell, cell->DataIndex());
            if (e != group->First()) UpdateGridPos(moveType, e, spacing);
        }
    }

    void UpdateGridPos(UnlimitedGridMoveType moveType, EntryType* entry, float spacing) {
        if (!entry || !entry->Previous()) return;
        CellType* cell = entry->Value();
        CellType* before = entry->Previous()->Value();
        if (!cell || !before) return;
        if (moveType == UnlimitedGridMoveType::Vertical) {
            const engine::Vector2 b = before->Bottom();
            cell->SetTop({b.x, b.y - spacing});
        } else if (moveType == UnlimitedGridMoveType::Horizontal) {
            const engine::Vector2 r = before->Right();
            cell->SetLeft({r.x + spacing, r.y});
        }
    }

    // --- the size table
    void InitGridRect(int count, GridRect rect) {
        m_DicGridRect.clear();
        for (int i = 0; i < count; ++i) m_DicGridRect[i] = rect;
    }
    void InitGridRect(const std::vector<GridRect>& rectList) {
        m_DicGridRect.clear();
        for (size_t i = 0; i < rectList.size(); ++i) m_DicGridRect[static_cast<int>(i)] = rectList[i];
    }
    void SetGridWidth(int index, float width) {
        auto it = m_DicGridRect.find(index);
        if (it == m_DicGridRect.end()) {
            engine::Log::Error("不存在当前格子:" + std::to_string(index));
            return;
        }
        it->second.Width = width;
    }
    void SetGridHeight(int index, float height) {
        auto it = m_DicGridRect.find(index);
        if (it == m_DicGridRect.end()) {
            engine::Log::Error("不存在当前格子:" + std::to_string(index));
            return;
        }
        it->second.Height = height;
    }
    float GetGridWidth(int index) const {
        auto it = m_DicGridRect.find(index);
        if (it != m_DicGridRect.end()) return it->second.Width;
        engine::Log::Info("不存在当前格子:" + std::to_string(index));
        return mGridController ? mGridController->DefaultGridWidth() : 0;
    }
    float GetGridHeight(int index) const {
        auto it = m_DicGridRect.find(index);
        if (it != m_DicGridRect.end()) return it->second.Height;
        engine::Log::Info("不存在当前格子:" + std::to_string(index));
        return mGridController ? mGridController->DefaultGridHeight() : 0;
    }

private:
    CellLinkedList<CellType>* Find(int key) const {
        for (const auto& g : dicGrid)
            if (g.first == key) return g.second.get();
        return nullptr;
    }
    CellLinkedList<CellType>& Group(int key) {
        if (CellLinkedList<CellType>* g = Find(key)) return *g;
        dicGrid.emplace_back(key, std::make_unique<CellLinkedList<CellType>>());
        return *dicGrid.back().second;
    }
    EntryType* End(int key, bool front) {
        CellLinkedList<CellType>* g = Find(key);
        if (!g) {
            engine::Log::Error("no data ! key = " + std::to_string(key));
            return nullptr;
        }
        return front ? g->First() : g->Last();
    }
    void RemoveEnd(int key, bool front) {
        CellLinkedList<CellType>* g = Find(key);
        if (!g || g->Empty()) return;
        if (front)
            g->RemoveFirst();
        else
            g->RemoveLast();
        --gridCount_;
        if (g->Empty()) Clear(key);
    }

    // Few groups (one per column or row), so a list in registration order serves as the map.
    std::vector<std::pair<int, std::unique_ptr<CellLinkedList<CellType>>>> dicGrid;
    std::map<int, GridRect> m_DicGridRect;
    int gridCount_ = 0;
    Controller* mGridController = nullptr;
};

}  // namespace EFramework
