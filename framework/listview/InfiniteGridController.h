#pragma once
// The infinite grid view: a recycling list on a scroll view that moves on one axis, one item per
// line, each item as long as it declares (IGridCell). It keeps cells only for the items whose place
// lies in the visible region, reuses cells that scroll out for items that scroll in, and sizes the
// content from the declared sizes: padding + the items' sizes + (n - 1) spacings.
//
// Init() loads the data (LoadData) and spreads the first fill over frames, one item per frame: the
// list is ready n + 1 frames after Init for n items, and until then UpdateContent, ShowGridByIndex
// and scroll events do nothing. Geometry as the recycling grid (BasicUnlimitedGridController.h):
// a vertical list's content has its pivot at its top centre, a horizontal one's at its left middle,
// the cells' anchors sit at that pivot, and the controller's own rectangle is the view.
//
// A concrete list derives from this (filling mDataList in LoadData) and from InfiniteGridCell<T>
// (drawing an item in UpdateUIView); T implements IGridCell, or points to something that does.

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UITypes.h"
#include "framework/listview/GridController.h"
#include "framework/listview/GridControllerCore.h"
#include "framework/listview/IGridCell.h"
#include "framework/listview/InfiniteGridCell.h"
#include "framework/listview/InfiniteGridMoveType.h"
#include "framework/listview/UIViewBase.h"

namespace EFramework {

template <class T>
class InfiniteGridController : public UIViewBase {
public:
    using CellType = InfiniteGridCell<T>;
    using Node = typename GridController<T>::Node;

    /// The serialised scene fields; concrete lists register with this class as their base.
    static const engine::TypeInfo* StaticType() {
        using Self = InfiniteGridController;
        static const engine::TypeInfo info = engine::MakeTypeInfo<Self, UIViewBase>(
            "InfiniteGridController", {engine::MakeField<Self>("mObjGridPrefab", &Self::mObjGridPrefab),
                                       engine::MakeField<Self>("mGridWidth", &Self::mGridWidth),
                                       engine::MakeField<Self>("mGridHeight", &Self::mGridHeight),
                                       engine::MakeField<Self>("mSpacingWidth", &Self::mSpacingWidth),
                                       engine::MakeField<Self>("mSpacingHeight", &Self::mSpacingHeight),
                                       engine::MakeField<Self>("mRectOffset", &Self::mRectOffset),
                                       engine::MakeField<Self>("mVisibleRectOffset", &Self::mVisibleRectOffset)});
        return &info;
    }
    const engine::TypeInfo* GetTypeInfo() const override { return StaticType(); }

    // --- scene settings
    engine::Ref<engine::GameObject> mObjGridPrefab;  ///< the cell template
    float mSpacingWidth = 5;                         ///< gap between neighbouring cells of a horizontal list
    float mSpacingHeight = 5;                        ///< gap between neighbouring cells of a vertical list
    engine::RectOffset mRectOffset;                  ///< padding inside the content
    engine::RectOffset mVisibleRectOffset;           ///< margins by which the visible region is enlarged

    /// Init has run at least once.
    bool IsInited() const { return isInited_; }
    const engine::Rect& VisibleRect() const { return mVisibleRect; }

    engine::ScrollRect* CachedScrollRect() {
        if (!_cachedScrollRect) _cachedScrollRect = GetComponent<engine::ScrollRect>();
        return _cachedScrollRect.Get();
    }
    engine::RectTransform* CachedGridsParent() {
        if (!_cachedGridsParent)
            if (engine::ScrollRect* s = CachedScrollRect()) _cachedGridsParent = s->content();
        return _cachedGridsParent.Get();
    }

    /// Starts (or restarts) the list: loads the data and begins the frame-stepped first fill.
    void Init() {
        if (isInited_) {
            RecoverAllGrid();
            if (engine::RectTransform* content = CachedGridsParent()) content->SetAnchoredPosition({0, 0});
        }
        isInited_ = true;
        mIsIniteEnd = false;
        LoadData();
        LoadDataOver();
    }

    /// Re-lays out the live cells after the data or the sizes changed, and fills the visible region.
    void UpdateContent() {
        if (!mIsIniteEnd) return;
        UpdateContentSize();
        UpdateVisibleRect();
        ResetGridsPos();
        const InfiniteGridMoveType axis = CurMoveType();
        if (axis != InfiniteGridMoveType::Error && mGridController.GridCount() > 0)
            mGridController.UpdateGridView(axis, SpacingOf(axis),
                                           [this](CellType* cell, int i) { UpdateGridByIndex(cell, i); });
        FillVisibleRectWithGridsDown();
    }

    /// Scrolls so that item `index` comes into view (stopping where the list's end meets the view's).
    void ShowGridByIndex(int index) {
        if (!mIsIniteEnd) return;
        const InfiniteGridMoveType axis = CurMoveType();
        engine::RectTransform* content = CachedGridsParent();
        if (axis == InfiniteGridMoveType::Error || !content) {
            UpdateContent();
            return;
        }
        const bool vertical = axis == InfiniteGridMoveType::Vertical;
        const float spacing = SpacingOf(axis);
        const float lead = static_cast<float>(vertical ? mRectOffset.top : mRectOffset.left) - spacing;
        const int upTo = std::clamp(index, 0, DataCount());
        float before = 0, all = 0;
        for (int i = 0; i < DataCount(); ++i) {
            const float step = (vertical ? ItemHeight(i) : ItemWidth(i)) + spacing;
            if (i < upTo) before += step;
            all += step;
        }
        const engine::Vector2 ap = content->anchoredPosition();
        if (vertical) {
            const float d = mVisibleRect.height;
            const float target = lead + before, end = lead + all;
            content->SetAnchoredPosition({ap.x, end - target < d ? end - d : target});
        } else {
            const float d = mVisibleRect.width;
            const float target = -(lead + before), end = -(lead + all);
            content->SetAnchoredPosition({target - end < d ? d + end : target, ap.y});
        }
        ResetGridsPos();
        if (engine::ScrollRect* scroll = CachedScrollRect()) {
            if (engine::Scrollbar* bar = vertical ? scroll->verticalScrollbar() : scroll->horizontalScrollbar())
                scroll->onValueChanged().Invoke(vertical ? engine::Vector2{0, bar->value()}
                                                         : engine::Vector2{bar->value(), 0});
        }
        UpdateContent();
    }

    /// Places the live cells where their items belong: the first from the declared sizes of the
    /// items before it, every later one after its predecessor.
    void ResetGridsPos() {
        Node* firstNode = mGridController.First();
        CellType* first = firstNode ? firstNode->Value() : nullptr;
        engine::RectTransform* content = CachedGridsParent();
        if (!first || !content) return;
        const InfiniteGridMoveType axis = CurMoveType();
        if (axis == InfiniteGridMoveType::Error) return;
        const engine::Rect cr = content->rect();
        // After the data shrank the first cell may show an item that is gone; only items that
        // exist count.
        const int f = std::min(first->DataIndex(), DataCount());
        float offset = 0;
        if (axis == InfiniteGridMoveType::Horizontal) {
            for (int i = 0; i < f; ++i) offset += ItemWidth(i) + mSpacingWidth;
            first->SetLeft({cr.xMin() + static_cast<float>(mRectOffset.left) + offset, 0});
        } else {
            for (int i = 0; i < f; ++i) offset += ItemHeight(i) + mSpacingHeight;
            first->SetTop({0, cr.yMax() - static_cast<float>(mRectOffset.top) - offset});
        }
        for (Node* n = firstNode->Next(); n; n = n->Next()) mGridController.UpdateGridPos(axis, n, SpacingOf(axis));
    }

    /// A recycled cell (still hidden) or a new one parented under the content; null on failure.
    CellType* CreateGridCell() {
        if (CellType* reused = mGridController.GetGridCellEmpty()) return reused;
        return GridCore::AdoptCell<CellType>(CreateGridObj(), CachedGridsParent(), "实例化格子预制体失败!!!");
    }
    /// A cell added behind the last live cell (the index is not used here).
    CellType* CreateGridByIndexAtLast(int dataIndex) {
        (void)dataIndex;
        CellType* cell = CreateGridCell();
        if (cell) mGridController.AddLast(cell);
        return cell;
    }
    /// A cell added before the first live cell (the index is not used here).
    CellType* CreateGridByIndexAtFirst(int dataIndex) {
        (void)dataIndex;
        CellType* cell = CreateGridCell();
        if (cell) mGridController.AddFirst(cell);
        return cell;
    }
    /// Hides the cell and queues it for reuse; the caller takes it out of the live cells.
    void RecoveryGrid(CellType* cell) {
        if (!cell) return;
        cell->Hide();
        mGridController.Recovery(cell);
    }
    void RecoverAllGrid() { mGridController.RecoverAllGrid(); }

protected:
    InfiniteGridController() = default;

    void Awake() override { isInited_ = false; }
    void Start() override {
        engine::ScrollRect* scroll = CachedScrollRect();
        if (!scroll) return;
        engine::Ref<InfiniteGridController> self(this);
        listenedScroll_ = scroll;
        scrollListener_ = scroll->onValueChanged().AddListener([self](engine::Vector2 pos) {
            if (InfiniteGridController* c = self.Get()) c->OnScrollValueChanged(pos);
        });
    }
    void OnDestroy() override {
        if (engine::ScrollRect* s = listenedScroll_.Get()) s->onValueChanged().RemoveListener(scrollListener_);
        listenedScroll_.Reset();
    }

    /// Fills mDataList.
    virtual void LoadData() {}
    virtual void ResetData() {}
    /// A cell object when there is no template.
    virtual engine::GameObject* InstantiateGridObj() { return nullptr; }

    void UpdateContentSize() {
        engine::RectTransform* content = CachedGridsParent();
        if (!content) return;
        const InfiniteGridMoveType axis = CurMoveType();
        const int n = DataCount();
        const float spacings = static_cast<float>(std::max(0, n - 1));
        engine::Vector2 sd = content->sizeDelta();
        if (axis == InfiniteGridMoveType::Horizontal) {
            float width = static_cast<float>(mRectOffset.left + mRectOffset.right) + mSpacingWidth * spacings;
            for (int i = 0; i < n; ++i) width += ItemWidth(i);
            sd.x = width;
        } else if (axis == InfiniteGridMoveType::Vertical) {
            float height = static_cast<float>(mRectOffset.top + mRectOffset.bottom) + mSpacingHeight * spacings;
            for (int i = 0; i < n; ++i) height += ItemHeight(i);
            sd.y = height;
        }
        content->SetSizeDelta(sd);
    }

    std::vector<T> mDataList;
    GridController<T> mGridController;
    float mGridWidth = 100;  ///< default cell size for subclasses; the layout takes each item's own
    float mGridHeight = 100;
    engine::Rect mVisibleRect;
    engine::Ref<engine::ScrollRect> _cachedScrollRect;
    engine::Ref<engine::RectTransform> _cachedGridsParent;
    engine::Vector2 mPrevScrollPos;
    bool mIsIniteEnd = false;  ///< the first fill has finished

private:
    int DataCount() const { return static_cast<int>(mDataList.size()); }

    static const IGridCell* GridOf(const T& item) {
        if constexpr (std::is_convertible_v<const T*, const IGridCell*>)
            return &item;
        else
            return item ? &*item : nullptr;  // a pointer to the item
    }
    float ItemHeight(int i) const {
        const IGridCell* g = GridOf(mDataList[static_cast<size_t>(i)]);
        return g ? g->GridHeight() : 0;
    }
    float ItemWidth(int i) const {
        const IGridCell* g = GridOf(mDataList[static_cast<size_t>(i)]);
        return g ? g->GridWidth() : 0;
    }
    float SpacingOf(InfiniteGridMoveType axis) const {
        return axis == InfiniteGridMoveType::Horizontal ? mSpacingWidth : mSpacingHeight;
    }

    InfiniteGridMoveType CurMoveType() {
        return GridCore::ScrollAxis<InfiniteGridMoveType>(CachedScrollRect(), "ScrollRect 滑动模式设置错误!!!");
    }

    void LoadDataOver() {
        mIsIniteEnd = false;
        UpdateContentSize();
        UpdateVisibleRect();
        if (initRoutine_) StopCoroutine(initRoutine_);  // a restart begins the fill again
        initRoutine_ = StartCoroutine(InitGrid());
    }

    engine::GameObject* CreateGridObj() {
        if (mObjGridPrefab) return engine::Instantiate(mObjGridPrefab.Get());
        return InstantiateGridObj();
    }

    /// The first fill: after one frame, one item per frame from the content's start; an item in
    /// view gets a cell and moves the start on, one out of view leaves it where it is.
    engine::Routine InitGrid() {
        co_await engine::WaitForNextFrame();
        engine::Vector2 gridLeft, gridTop;
        if (mGridController.GridCount() <= 0)
            if (engine::RectTransform* content = CachedGridsParent()) {
                const engine::Rect cr = content->rect();
                gridLeft = {cr.xMin() + static_cast<float>(mRectOffset.left), 0};
                gridTop = {0, cr.yMax() - static_cast<float>(mRectOffset.top)};
            }
        for (int i = 0;; ++i) {
            if (i >= DataCount()) {
                mIsIniteEnd = true;
                UpdateContent();
                co_return;
            }
            const InfiniteGridMoveType axis = CurMoveType();
            const engine::Rect& v = mVisibleRect;
            if (axis == InfiniteGridMoveType::Vertical) {
                const float top = gridTop.y, bottom = top - ItemHeight(i);
                auto in = [&](float y) { return y >= v.yMin() && y <= v.yMax(); };
                if (in(top) || in(bottom)) {
                    if (CellType* cell = CreateGridByIndexAtLast(i)) {
                        cell->SetLeft(gridLeft);
                        cell->SetTop(gridTop);
                        UpdateGridByIndex(cell, i);
                        gridTop.y = bottom - mSpacingHeight;
                    }
                }
            } else if (axis == InfiniteGridMoveType::Horizontal) {
                const float left = gridLeft.x, right = left + ItemWidth(i);
                auto in = [&](float x) { return x >= v.xMin() && x <= v.xMax(); };
                if (in(left) || in(right)) {
                    if (CellType* cell = CreateGridByIndexAtLast(i)) {
                        cell->SetLeft(gridLeft);
                        cell->SetTop(gridTop);
                        UpdateGridByIndex(cell, i);
                        const engine::Vector2 r = cell->Right();
                        gridLeft = {r.x + mSpacingWidth, r.y};
                    }
                }
            }
            co_await engine::WaitForNextFrame();
        }
    }

    /// Shows the item on the cell; a cell whose item is gone is hidden, queued and dropped from the
    /// live cells.
    void UpdateGridByIndex(CellType* cell, int dataIndex) {
        if (!cell) return;
        cell->SetDataIndex(dataIndex);
        if (dataIndex >= 0 && dataIndex < DataCount()) {
            cell->Show();
            cell->UpdateUIView(mDataList[static_cast<size_t>(dataIndex)]);
            return;
        }
        cell->Hide();
        int position = 1;
        for (Node* n = mGridController.First(); n; n = n->Next(), ++position)
            if (n->Value() == cell) {
                mGridController.RemoveByIndex(position);  // queues the cell as it drops the node
                return;
            }
        mGridController.Recovery(cell);
    }

    void UpdateVisibleRect() {
        if (!CachedGridsParent() || !CachedRectTransform()) return;
        GridCore::UpdateVisibleRect(mVisibleRect, CachedGridsParent(), CachedRectTransform(), mVisibleRectOffset,
                                    CurMoveType());
    }

    void FillVisibleRectWithGridsDown() {
        Node* lastNode = mGridController.Last();
        CellType* last = lastNode ? lastNode->Value() : nullptr;
        if (!last) return;
        const InfiniteGridMoveType axis = CurMoveType();
        CellType* start = last;
        const engine::Rect& v = mVisibleRect;
        for (int a = last->DataIndex() + 1; a < DataCount(); ++a) {
            if (axis == InfiniteGridMoveType::Vertical) {
                const float top = last->Bottom().y - mSpacingHeight;
                if (!(top > v.yMin())) return;
                CellType* cell = CreateGridByIndexAtLast(a);
                if (!cell) return;
                UpdateGridByIndex(cell, a);
                cell->SetLeft({start->Left().x, 0});
                cell->SetTop({0, top});
                last = cell;
            } else if (axis == InfiniteGridMoveType::Horizontal) {
                const float left = last->Right().x + mSpacingWidth;
                if (!(left < v.xMax())) return;
                CellType* cell = CreateGridByIndexAtLast(a);
                if (!cell) return;
                UpdateGridByIndex(cell, a);
                cell->SetLeft({left, 0});
                cell->SetTop({0, start->Top().y});
                last = cell;
            } else {
                return;
            }
        }
    }

    void FillVisibleRectWithGridsUp() {
        Node* firstNode = mGridController.First();
        CellType* first = firstNode ? firstNode->Value() : nullptr;
        if (!first) return;
        const InfiniteGridMoveType axis = CurMoveType();
        CellType* start = first;
        const engine::Rect& v = mVisibleRect;
        for (int a = first->DataIndex() - 1; a >= 0 && a < DataCount(); --a) {
            if (axis == InfiniteGridMoveType::Horizontal) {
                const float right = first->Left().x - mSpacingWidth;
                if (!(right > v.xMin())) return;
                CellType* cell = CreateGridByIndexAtFirst(a);
                if (!cell) return;
                UpdateGridByIndex(cell, a);
                cell->SetRight({right, 0});
                cell->SetTop({0, start->Top().y});
                first = cell;
            } else if (axis == InfiniteGridMoveType::Vertical) {
                const float bottom = first->Top().y + mSpacingHeight;
                if (!(bottom < v.yMax())) return;
                CellType* cell = CreateGridByIndexAtFirst(a);
                if (!cell) return;
                UpdateGridByIndex(cell, a);
                cell->SetLeft({start->Left().x, 0});
                cell->SetBottom({0, bottom});
                first = cell;
            } else {
                return;
            }
        }
    }

    void OnScrollValueChanged(engine::Vector2 scrollPos) {
        if (!mIsIniteEnd) return;
        UpdateVisibleRect();
        const InfiniteGridMoveType axis = CurMoveType();
        if (axis == InfiniteGridMoveType::Horizontal)
            ReuseGrids(scrollPos.x > mPrevScrollPos.x ? 1 : -1);
        else if (axis == InfiniteGridMoveType::Vertical)
            ReuseGrids(scrollPos.y < mPrevScrollPos.y ? 1 : -1);
        mPrevScrollPos = scrollPos;
    }

    /// Recycles the cells that left the visible region on the side the list moved away from, then
    /// fills the other side.
    void ReuseGrids(int scrollDir) {
        if (mGridController.GridCount() <= 0 || scrollDir == 0) return;
        const InfiniteGridMoveType axis = CurMoveType();
        if (axis == InfiniteGridMoveType::Error) return;
        const bool vertical = axis == InfiniteGridMoveType::Vertical;
        const engine::Rect& v = mVisibleRect;
        if (scrollDir > 0) {
            while (Node* n = mGridController.First()) {
                CellType* cell = n->Value();
                if (cell) {
                    if (!(vertical ? cell->Bottom().y > v.yMax() : cell->Right().x < v.xMin())) break;
                    if (vertical)
                        cell->RemoveFromTop();
                    else
                        cell->RemoveFromLeft();
                    cell->Hide();
                }
                mGridController.RemvoeFirst();  // a destroyed cell just leaves the list
            }
            FillVisibleRectWithGridsDown();
        } else {
            while (Node* n = mGridController.Last()) {
                CellType* cell = n->Value();
                if (cell) {
                    if (!(vertical ? cell->Top().y < v.yMin() : cell->Left().x > v.xMax())) break;
                    if (vertical)
                        cell->RemoveFromBottom();
                    else
                        cell->RemoveFromRight();
                    cell->Hide();
                }
                mGridController.RemoveLast();
            }
            FillVisibleRectWithGridsUp();
        }
    }

    bool isInited_ = false;
    engine::Coroutine initRoutine_;
    engine::Ref<engine::ScrollRect> listenedScroll_;
    engine::ListenerId scrollListener_ = 0;
};

}  // namespace EFramework
