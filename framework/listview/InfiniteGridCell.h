#pragma once
// Base of an infinite grid's cells: shows one item, and reads and places its rectangle's edges in
// the content's space (the cells' anchors sit at the content's pivot, so the anchored position is
// the pivot's place in the content).

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "framework/listview/UIViewBase.h"

namespace EFramework {

template <class T>
class InfiniteGridCell : public UIViewBase {
public:
    enum class GridAnchorState { AllClose = 0, XClose = 1, YClose = 2, AllOpen = 3 };

    static const engine::TypeInfo* StaticType() {
        static const engine::TypeInfo info = engine::MakeTypeInfo<InfiniteGridCell, UIViewBase>("InfiniteGridCell", {});
        return &info;
    }
    const engine::TypeInfo* GetTypeInfo() const override { return StaticType(); }

    int DataIndex() const { return dataIndex_; }
    void SetDataIndex(int value) { dataIndex_ = value; }

    engine::GameObject* CachedObj() {
        if (!_cachedObj) _cachedObj = gameObject();
        return _cachedObj.Get();
    }

    GridAnchorState CurAnchorState() {
        engine::RectTransform* rt = CachedRectTransform();
        const engine::Vector2 mn = rt->anchorMin(), mx = rt->anchorMax();
        if ((mx - mn).sqrMagnitude() < 1e-10f) return GridAnchorState::AllClose;
        if (mx.x == mn.x) return GridAnchorState::XClose;
        if (mx.y != mn.y) return GridAnchorState::AllOpen;
        return GridAnchorState::YClose;
    }

    float RectHeight() { return CachedRectTransform()->rect().height; }
    void SetRectHeight(float value) {
        const GridAnchorState s = CurAnchorState();
        if (s != GridAnchorState::AllClose && s != GridAnchorState::YClose) {
            engine::Log::Warning(std::string("当前锚点状态无法设置高度值,CurAnchorState：") + StateName(s));
            return;
        }
        engine::RectTransform* rt = CachedRectTransform();
        rt->SetSizeDelta({rt->sizeDelta().x, value});
    }
    float RectWidth() { return CachedRectTransform()->rect().width; }
    void SetRectWidth(float value) {
        const GridAnchorState s = CurAnchorState();
        if (s != GridAnchorState::AllClose && s != GridAnchorState::XClose) {
            engine::Log::Warning(std::string("当前锚点状态无法设置宽度值,CurAnchorState：") + StateName(s));
            return;
        }
        engine::RectTransform* rt = CachedRectTransform();
        rt->SetSizeDelta({value, rt->sizeDelta().y});
    }

    float ActualHeight() { return RectHeight() * CachedRectTransform()->lossyScale().y; }
    float ActualWidth() { return RectWidth() * CachedRectTransform()->localScale().x; }

    engine::Vector2 AnchoredPositon() { return CachedRectTransform()->anchoredPosition(); }

    engine::Vector2 Top() {
        ReadCorners();
        const engine::Vector2 ap = AnchoredPositon();
        return {ap.x, ap.y + mCorners[1].y};
    }
    void SetTop(engine::Vector2 value) {
        ReadCorners();
        SetAnchoredPositon({AnchoredPositon().x, value.y - mCorners[1].y});
    }
    engine::Vector2 Bottom() {
        ReadCorners();
        const engine::Vector2 ap = AnchoredPositon();
        return {ap.x, ap.y + mCorners[3].y};
    }
    void SetBottom(engine::Vector2 value) {
        ReadCorners();
        SetAnchoredPositon({AnchoredPositon().x, value.y - mCorners[3].y});
    }
    engine::Vector2 Left() {
        ReadCorners();
        const engine::Vector2 ap = AnchoredPositon();
        return {ap.x + mCorners[0].x, ap.y};
    }
    void SetLeft(engine::Vector2 value) {
        ReadCorners();
        SetAnchoredPositon({value.x - mCorners[0].x, AnchoredPositon().y});
    }
    engine::Vector2 Right() {
        ReadCorners();
        const engine::Vector2 ap = AnchoredPositon();
        return {ap.x + mCorners[2].x, ap.y};
    }
    void SetRight(engine::Vector2 value) {
        ReadCorners();
        SetAnchoredPositon({value.x - mCorners[2].x, AnchoredPositon().y});
    }

    void Show() {
        if (!CachedObj()->activeSelf()) CachedObj()->SetActive(true);
    }
    void Hide() {
        if (CachedObj()->activeSelf()) CachedObj()->SetActive(false);
    }
    bool IsShow() { return CachedObj()->activeSelf(); }

    /// Draws the item.
    virtual void UpdateUIView(const T& data) { (void)data; }
    /// Called just before the cell is recycled after leaving the visible region across that edge.
    virtual void RemoveFromTop() {}
    virtual void RemoveFromBottom() {}
    virtual void RemoveFromLeft() {}
    virtual void RemoveFromRight() {}

protected:
    InfiniteGridCell() = default;

private:
    static const char* StateName(GridAnchorState s) {
        switch (s) {
            case GridAnchorState::AllClose:
                return "AllClose";
            case GridAnchorState::XClose:
                return "XClose";
            case GridAnchorState::YClose:
                return "YClose";
            case GridAnchorState::AllOpen:
                return "AllOpen";
        }
        return "";
    }
    void ReadCorners() { CachedRectTransform()->GetLocalCorners(mCorners); }
    void SetAnchoredPositon(engine::Vector2 value) { CachedRectTransform()->SetAnchoredPosition(value); }

    int dataIndex_ = 0;
    engine::Ref<engine::GameObject> _cachedObj;
    engine::Vector3 mCorners[4];
};

}  // namespace EFramework
