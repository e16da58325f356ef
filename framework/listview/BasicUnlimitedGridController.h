#pragma once
// The recycling grid view, shared by its controller on the engine's scroll view and the one on
// the drag-less scroll view. For a data list of any length it keeps only the cells that cover the
// visible area (plus margins), lays them out in lines along the scroll axis, and as the list
// scrolls moves the cells that left the area to the other end of their group and rebinds them.
//
// Geometry, in the content's local space (origin at its pivot, y up):
//   vertical list   content pivot at its top centre, anchored at the viewport's top centre; the
//                   viewport's top edge is at y = -content.y. G groups are columns.
//   horizontal list content pivot at its left middle; the viewport's left edge is at x = -content.x.
//                   G groups are rows.
//   Item i sits in group i mod G, line i div G; N items make L = ceil(N / G) lines.
//   Content length = the sizes of lines 0..L-1 (size-table entries 0..L-1) + (L - 1) spacings + padding.
//   A jump to item i moves the content so that i's line starts one spacing inside the viewport;
//   line j counts with the size of its first item (j × G).
// The controller sits on the scroll view's own object; its own rectangle is the viewport size.
// Cells are made by CreateGridObj (the template by default), parented under the content keeping
// their size and scale, and never destroyed; cells bound outside 0..N-1 are inactive.
//
// `Derived` is the concrete controller (its registry is initialised with it), `ScrollRectT` the
// scroll view component found on the same object, `ContentT` the registry type.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UITypes.h"
#include "framework/listview/GridControllerCore.h"
#include "framework/listview/GridRect.h"
#include "framework/listview/UIViewBase.h"
#include "framework/listview/UnlimitedGridCell.h"
#include "framework/listview/UnlimitedGridMoveType.h"

namespace EFramework {

template <class Derived, class T, class ScrollRectT, class ContentT>
class BasicUnlimitedGridController : public UIViewBase {
public:
    using CellType = UnlimitedGridCell<T>;
    using EntryType = typename ContentT::EntryType;

    /// The serialised scene fields; concrete lists register with their controller as the base.
    static const engine::TypeInfo* StaticType() {
        using Self = BasicUnlimitedGridController;
        static const engine::TypeInfo info = engine::MakeTypeInfo<Self, UIViewBase>(
            "BasicUnlimitedGridController", {engine::MakeField<Self>("m_GridPrefab", &Self::m_GridPrefab),
                                             engine::MakeField<Self>("m_GridWidth", &Self::m_GridWidth),
                                             engine::MakeField<Self>("m_GridHeight", &Self::m_GridHeight),
                                             engine::MakeField<Self>("m_SpacingWidth", &Self::m_SpacingWidth),
                                             engine::MakeField<Self>("m_SpacingHeight", &Self::m_SpacingHeight),
                                             engine::MakeField<Self>("m_RectOffset", &Self::m_RectOffset),
                                             engine::MakeField<Self>("m_VisibleRectOffset", &Self::m_VisibleRectOffset),
                                             engine::MakeField<Self>("m_GroupCount", &Self::m_GroupCount)});
        return &info;
    }
    const engine::TypeInfo* GetTypeInfo() const override { return StaticType(); }

    // --- scene settings
    engine::Ref<engine::GameObject> m_GridPrefab;  ///< cell template of the default CreateGridObj
    float m_SpacingWidth = 5;                      ///< gap between neighbouring items along x
    float m_SpacingHeight = 5;                     ///< gap between neighbouring items along y
    engine::RectOffset m_RectOffset;               ///< inner padding of the content
    engine::RectOffset m_VisibleRectOffset;        ///< margins by which the visible area exceeds the viewport
    int m_GroupCount = 0;                          ///< columns (vertical) or rows (horizontal); below 2 means 1

    float DefaultGridWidth() const { return m_GridWidth; }
    float DefaultGridHeight() const { return m_GridHeight; }
    const engine::RectOffset& RectOffsetAgent() const { return m_RectOffset; }
    void SetRectOffsetAgent(const engine::RectOffset& value) { m_RectOffset = value; }
    int GroupCount() const { return m_GroupCount >= 2 ? m_GroupCount : 1; }
    /// The visible area in the content's space, as last computed.
    const engine::Rect& VisibleRect() const { return m_VisibleRect; }

    ScrollRectT* CachedScrollRect() {
        if (!_cachedScrollRect) _cachedScrollRect = GetComponent<ScrollRectT>();
        return _cachedScrollRect.Get();
    }
    engine::RectTransform* CachedGridsParent() {
        if (!m_CachedGridsParent)
            if (ScrollRectT* s = CachedScrollRect()) m_CachedGridsParent = s->content();
        return m_CachedGridsParent.Get();
    }

    /// Rebuilds or refreshes the cells after the data, the size table or the padding changed.
    void UpdateContent() {
        UpdateContentSize();
        UpdateVisibleRect();
        engine::RectTransform* content = CachedGridsParent();
        if (!content) return;
        const int g = GroupCount();
        if (m_GridContent.GridCount() <= 0) {
            const engine::Rect cr = content->rect();
            const float f = cr.xMin() + static_cast<float>(m_RectOffset.left);
            const float top = cr.yMax() - static_cast<float>(m_RectOffset.top);
            const engine::Rect& v = m_VisibleRect;
            auto inX = [&](float x) { return x >= v.xMin() && x <= v.xMax(); };
            auto inY = [&](float y) { return y >= v.yMin() && y <= v.yMax(); };
            for (int i = 0; i < DataCount(); ++i) {
                const float w = m_GridContent.GetGridWidth(i);
                const float h = m_GridContent.GetGridHeight(i);
                if (!(inX(f) || inX(f + w) || inY(top) || inY(top - h))) continue;
                CellType* cell = CreateGridForIndex(i);
                if (!cell) return;
                cell->SetLeft({f, 0});
                cell->SetTop({0, top - (h + m_SpacingHeight) * static_cast<float>(i % g)});
                break;
            }
        } else {
            const UnlimitedGridMoveType axis = CurMoveType();
            if (axis != UnlimitedGridMoveType::Error) {
                const float spacing = axis == UnlimitedGridMoveType::Vertical ? m_SpacingHeight : m_SpacingWidth;
                for (int k = 0; k < g; ++k)
                    m_GridContent.UpdateGrid(axis, k, spacing,
                                             [this](CellType* c, int i) { UpdateGridForIndex(c, i); });
            }
        }
        FillVisibleRectWithGrids();
    }

    /// Jumps so that item `index`'s line starts at the leading edge, then recycles in direction
    /// `dir` (+1 towards later items, -1 towards earlier ones, 0 none).
    void ShowGridByIndex(int index, int dir) {
        engine::RectTransform* content = CachedGridsParent();
        ScrollRectT* scroll = CachedScrollRect();
        const UnlimitedGridMoveType axis = CurMoveType();
        if (content && scroll) {
            const engine::Vector2 ap = content->anchoredPosition();
            if (axis == UnlimitedGridMoveType::Vertical) {
                content->SetAnchoredPosition({ap.x, JumpTarget(axis, index)});
                if (engine::Scrollbar* bar = scroll->verticalScrollbar())
                    scroll->onValueChanged().Invoke({0, bar->value()});
            } else if (axis == UnlimitedGridMoveType::Horizontal) {
                content->SetAnchoredPosition({JumpTarget(axis, index), ap.y});
                if (engine::Scrollbar* bar = scroll->horizontalScrollbar())
                    scroll->onValueChanged().Invoke({bar->value(), 0});
            }
        }
        UpdateContent();
        ReuseGrids(dir);
    }

    void SetGridHeight(int index, float height) { m_GridContent.SetGridHeight(index, height); }
    void SetGridWidth(int index, float width) { m_GridContent.SetGridWidth(index, width); }

protected:
    BasicUnlimitedGridController() = default;

    void Awake() override { m_GridContent.Init(static_cast<Derived*>(this)); }
    void Start() override {
        ScrollRectT* scroll = CachedScrollRect();
        if (!scroll) return;
        engine::Ref<BasicUnlimitedGridController> self(this);
        listenedScroll_ = scroll;
        scrollListener_ = scroll->onValueChanged().AddListener([self](engine::Vector2 pos) {
            if (BasicUnlimitedGridController* c = self.Get()) c->OnScrollPosChanged(pos);
        });
    }
    void OnDestroy() override {
        if (ScrollRectT* s = listenedScroll_.Get()) s->onValueChanged().RemoveListener(scrollListener_);
        listenedScroll_.Reset();
    }

    /// A new cell object carrying a cell component; the template by default.
    virtual engine::GameObject* CreateGridObj() {
        if (!m_GridPrefab) {
            engine::Log::Error("Grid prefab is null!");
            return nullptr;
        }
        return engine::Instantiate(m_GridPrefab.Get());
    }

    int DataCount() const { return static_cast<int>(m_DataList.size()); }

    /// The scroll axis, read from the scroll view at every use.
    UnlimitedGridMoveType CurMoveType() {
        return GridCore::ScrollAxis<UnlimitedGridMoveType>(CachedScrollRect(), "ScrollRect滑动模式设置错误！");
    }

    /// The content's anchored coordinate on the axis that puts item `index`'s line one spacing
    /// inside the leading edge.
    float JumpTarget(UnlimitedGridMoveType axis, int index) {
        const int g = GroupCount();
        const int line = index / g;
        float offset = 0;
        if (axis == UnlimitedGridMoveType::Vertical) {
            for (int j = 0; j < line; ++j) offset += m_GridContent.GetGridHeight(j * g) + m_SpacingHeight;
            return offset + static_cast<float>(m_RectOffset.top) - m_SpacingHeight;
        }
        for (int j = 0; j < line; ++j) offset += m_GridContent.GetGridWidth(j * g) + m_SpacingWidth;
        return -(offset + static_cast<float>(m_RectOffset.left) - m_SpacingWidth);
    }

    void UpdateContentSize() {
        engine::RectTransform* content = CachedGridsParent();
        const UnlimitedGridMoveType axis = CurMoveType();
        if (!content || axis == UnlimitedGridMoveType::Error) return;
        const int g = GroupCount();
        const int lines = (DataCount() + g - 1) / g;
        const float spacings = static_cast<float>(std::max(0, lines - 1));
        const engine::Vector2 sd = content->sizeDelta();
        float length = 0;
        if (axis == UnlimitedGridMoveType::Vertical) {
            for (int j = 0; j < lines; ++j) length += m_GridContent.GetGridHeight(j);
            length += m_SpacingHeight * spacings + static_cast<float>(m_RectOffset.top + m_RectOffset.bottom);
            content->SetSizeDelta({sd.x, length});
        } else {
            for (int j = 0; j < lines; ++j) length += m_GridContent.GetGridWidth(j);
            length += m_SpacingWidth * spacings + static_cast<float>(m_RectOffset.left + m_RectOffset.right);
            content->SetSizeDelta({length, sd.y});
        }
    }

    void UpdateVisibleRect() {
        if (!CachedGridsParent() || !CachedRectTransform()) return;
        GridCore::UpdateVisibleRect(m_VisibleRect, CachedGridsParent(), CachedRectTransform(), m_VisibleRectOffset,
                                    CurMoveType());
    }

    /// Makes, parents, binds and registers the cell for item i; the caller places it.
    CellType* CreateGridForIndex(int i) {
        CellType* cell =
            GridCore::AdoptCell<CellType>(CreateGridObj(), CachedGridsParent(), "实例化格子预制体失败！！！");
        if (!cell) return nullptr;
        cell->OnShow();
        UpdateGridForIndex(cell, i);
        m_GridContent.AddLast(GroupOf(i), cell);
        cell->CachedRectTransform()->SetAsLastSibling();
        return cell;
    }

    void UpdateGridForIndex(CellType* cell, int i) {
        cell->SetDataIndex(i);
        if (i >= 0 && i < DataCount()) {
            cell->gameObject()->SetActive(true);
            cell->UpdateUIView(m_DataList[static_cast<size_t>(i)]);
        } else {
            cell->gameObject()->SetActive(false);
        }
    }

    /// Extends the groups at their far end until the visible area is covered.
    void FillVisibleRectWithGrids() {
        if (m_GridContent.GridCount() <= 0) return;
        const UnlimitedGridMoveType axis = CurMoveType();
        if (axis == UnlimitedGridMoveType::Error) return;
        const int g = GroupCount(), n = DataCount();
        // Group 0 normally holds the first cell; with uneven sizes the first build may have started
        // in a later group, and the fill then starts from that one.
        const std::vector<int> keys = m_GridContent.Keys();
        const int startKey = m_GridContent.IsKeyExist(0) ? 0 : keys.front();
        EntryType* back = m_GridContent.Last(startKey);
        CellType* current = back ? back->Value() : nullptr;
        if (!current) return;
        int k = GroupOf(current->DataIndex());
        const engine::Rect& v = m_VisibleRect;
        for (int step = 0; step < g; ++step) {
            if (axis == UnlimitedGridMoveType::Vertical) {
                const engine::Vector2 left = current->Left();
                int next = current->DataIndex() + g;
                float y = current->Bottom().y - m_SpacingHeight;
                while (next < n && y > v.yMin()) {
                    CellType* cell = CreateGridForIndex(next);
                    if (!cell) return;
                    cell->SetTop({0, y});
                    cell->SetLeft(left);
                    next = cell->DataIndex() + g;
                    y = cell->Bottom().y - m_SpacingHeight;
                }
            } else {
                const engine::Vector2 top = current->Top();
                int next = current->DataIndex() + g;
                float x = current->Right().x + m_SpacingWidth;
                while (next < n && x < v.xMax()) {
                    CellType* cell = CreateGridForIndex(next);
                    if (!cell) return;
                    cell->SetLeft({x, 0});
                    cell->SetTop(top);
                    next = cell->DataIndex() + g;
                    x = cell->Right().x + m_SpacingWidth;
                }
            }
            const int nextKey = k + 1;
            if (nextKey >= g) break;
            if (m_GridContent.IsKeyExist(nextKey)) {
                current = m_GridContent.Last(nextKey)->Value();
            } else {
                CellType* front = m_GridContent.First(k)->Value();
                CellType* cell = CreateGridForIndex(nextKey);  // the group's first item, inactive past the data
                if (!cell || !front) return;
                if (axis == UnlimitedGridMoveType::Vertical) {
                    cell->SetTop(front->Top());
                    cell->SetLeft({front->Right().x + m_SpacingWidth, 0});
                } else {
                    cell->SetTop({0, front->Bottom().y - m_SpacingHeight});
                    cell->SetLeft(front->Left());
                }
                current = cell;
            }
            if (!current) return;
            k = nextKey;
        }
    }

    /// The scroll view's value-changed listener: recycles towards the side the list moved to.
    void OnScrollPosChanged(engine::Vector2 pos) {
        UpdateVisibleRect();
        const UnlimitedGridMoveType axis = CurMoveType();
        int dir = 0;
        if (axis == UnlimitedGridMoveType::Horizontal)
            dir = pos.x > m_PrevScrollPos.x ? 1 : -1;
        else if (axis == UnlimitedGridMoveType::Vertical)
            dir = pos.y < m_PrevScrollPos.y ? 1 : -1;
        ReuseGrids(dir);
        m_PrevScrollPos = pos;
    }

    /// Moves the cells that left the visible area to the other end of their group and rebinds them.
    void ReuseGrids(int dir) {
        if (m_GridContent.GridCount() <= 0 || dir == 0) return;
        const UnlimitedGridMoveType axis = CurMoveType();
        if (axis == UnlimitedGridMoveType::Error) return;
        const bool vertical = axis == UnlimitedGridMoveType::Vertical;
        const float spacing = vertical ? m_SpacingHeight : m_SpacingWidth;
        const int g = GroupCount();
        const engine::Rect& v = m_VisibleRect;
        for (int k = 0; k < g; ++k) {
            if (!m_GridContent.IsKeyExist(k)) continue;
            for (;;) {
                CellType* front = m_GridContent.First(k)->Value();
                CellType* back = m_GridContent.Last(k)->Value();
                if (!front || !back) break;
                CellType* moving = dir > 0 ? front : back;
                bool gone;
                if (vertical)
                    gone = dir > 0 ? front->Bottom().y > v.yMax() : back->Top().y <= v.yMin();
                else
                    gone = dir > 0 ? front->Right().x < v.xMin() : back->Left().x > v.xMax();
                if (!gone) break;
                // A cell without extent on the axis would be moved in place for ever.
                const float extent = vertical ? moving->RectHeight() : moving->RectWidth();
                if (extent <= 0 || extent + spacing <= 0) break;
                if (dir > 0) {
                    if (vertical)
                        moving->RemoveFromTop();
                    else
                        moving->RemoveFromLeft();
                    UpdateGridForIndex(moving, back->DataIndex() + g);
                    if (vertical) {
                        moving->SetTop({0, back->Bottom().y - m_SpacingHeight});
                        moving->transform()->SetAsLastSibling();
                    } else {
                        moving->SetLeft({back->Right().x + m_SpacingWidth, 0});
                    }
                    m_GridContent.AddLast(k, moving);
                    m_GridContent.RemoveFirst(k);
                } else {
                    if (vertical)
                        moving->RemoveFromBottom();
                    else
                        moving->RemoveFromRight();
                    UpdateGridForIndex(moving, front->DataIndex() - g);
                    if (vertical) {
                        moving->SetBottom({0, front->Top().y + m_SpacingHeight});
                        moving->transform()->SetAsFirstSibling();
                    } else {
                        moving->SetRight({front->Left().x - m_SpacingWidth, 0});
                    }
                    m_GridContent.AddFirst(k, moving);
                    m_GridContent.RemoveLast(k);
                }
            }
        }
        if (dir > 0) FillVisibleRectWithGrids();
    }

    std::vector<T> m_DataList;
    ContentT m_GridContent;
    float m_GridWidth = 100;   ///< default item width
    float m_GridHeight = 100;  ///< default item height
    engine::Rect m_VisibleRect;
    engine::Ref<ScrollRectT> _cachedScrollRect;
    engine::Ref<engine::RectTransform> m_CachedGridsParent;
    engine::Vector2 m_PrevScrollPos;

private:
    int GroupOf(int i) const {
        const int g = GroupCount();
        return ((i % g) + g) % g;
    }

    engine::Ref<ScrollRectT> listenedScroll_;
    engine::ListenerId scrollListener_ = 0;
};

}  // namespace EFramework
