#pragma once
// What the grids' cells share (InfiniteGridCell, UnlimitedGridCell): the anchor state of the cell's
// rectangle, its size set where the anchors allow it, and its edges in the content's space, read from
// the rectangle's local corners at every access (so they follow size changes and ignore the cell's own
// scale). The cells' anchors sit at the content's pivot, so the anchored position is the pivot's place
// in the content. `Anchors` gives each grid its state enumeration and the names its log lines use.

#include <string>

#include "engine/Log.h"
#include "engine/Math.h"
#include "framework/listview/UIViewBase.h"

namespace EFramework {

template <class Anchors>
class GridCellCore : public UIViewBase {
public:
    /// Both anchors together, apart along x only, along y only, or along both (0 to 3 in every grid).
    using State = typename Anchors::State;

    int DataIndex() const { return dataIndex_; }
    void SetDataIndex(int value) { dataIndex_ = value; }

    State CurAnchorState() {
        engine::RectTransform* rt = CachedRectTransform();
        const engine::Vector2 mn = rt->anchorMin(), mx = rt->anchorMax();
        if ((mx - mn).sqrMagnitude() < 1e-10f) return State(0);
        if (mx.x == mn.x) return State(1);
        if (mx.y == mn.y) return State(2);
        return State(3);
    }

    float RectHeight() { return CachedRectTransform()->rect().height; }
    void SetRectHeight(float value) {
        const State s = CurAnchorState();
        if (s != State(0) && s != State(2)) {
            engine::Log::Warning(std::string("当前锚点状态无法设置高度值,CurAnchorState：") + Anchors::Name(s));
            return;
        }
        engine::RectTransform* rt = CachedRectTransform();
        rt->SetSizeDelta({rt->sizeDelta().x, value});
    }
    float RectWidth() { return CachedRectTransform()->rect().width; }
    void SetRectWidth(float value) {
        const State s = CurAnchorState();
        if (s != State(0) && s != State(1)) {
            engine::Log::Warning(std::string("当前锚点状态无法设置宽度值,CurAnchorState：") + Anchors::Name(s));
            return;
        }
        engine::RectTransform* rt = CachedRectTransform();
        rt->SetSizeDelta({value, rt->sizeDelta().y});
    }

    engine::Vector2 AnchoredPosition() { return CachedRectTransform()->anchoredPosition(); }

    engine::Vector2 Top() { return {AnchoredPosition().x, AnchoredPosition().y + Corner(1).y}; }
    void SetTop(engine::Vector2 value) { SetAnchoredPosition({AnchoredPosition().x, value.y - Corner(1).y}); }
    engine::Vector2 Bottom() { return {AnchoredPosition().x, AnchoredPosition().y + Corner(3).y}; }
    void SetBottom(engine::Vector2 value) { SetAnchoredPosition({AnchoredPosition().x, value.y - Corner(3).y}); }
    engine::Vector2 Left() { return {AnchoredPosition().x + Corner(0).x, AnchoredPosition().y}; }
    void SetLeft(engine::Vector2 value) { SetAnchoredPosition({value.x - Corner(0).x, AnchoredPosition().y}); }
    engine::Vector2 Right() { return {AnchoredPosition().x + Corner(2).x, AnchoredPosition().y}; }
    void SetRight(engine::Vector2 value) { SetAnchoredPosition({value.x - Corner(2).x, AnchoredPosition().y}); }

    /// The cell left the visible area across that edge and is about to show another item.
    virtual void RemoveFromTop() {}
    virtual void RemoveFromBottom() {}
    virtual void RemoveFromLeft() {}
    virtual void RemoveFromRight() {}

protected:
    GridCellCore() = default;

private:
    engine::Vector3 Corner(int index) {
        CachedRectTransform()->GetLocalCorners(corners_);
        return corners_[index];
    }
    void SetAnchoredPosition(engine::Vector2 value) { CachedRectTransform()->SetAnchoredPosition(value); }

    int dataIndex_ = 0;
    engine::Vector3 corners_[4];
};

}  // namespace EFramework
