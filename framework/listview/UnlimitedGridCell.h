#pragma once
// Base of a recycling grid's cells. A concrete list overrides UpdateUIView to show one item.
// Edges are read in the content's space from the rectangle's local corners (re-read at every
// access, so they follow size changes and ignore the cell's own scale); the cells' anchors sit at
// the content's pivot, so the anchored position is the pivot's place in the content.

#include <string>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "framework/listview/UIViewBase.h"

namespace EFramework {

template <class T>
class UnlimitedGridCell : public UIViewBase {
public:
    enum class AnchorState { ALLCLOSE = 0, XCLOSE = 1, YCLOSE = 2, ALLOPEN = 3 };

    static const engine::TypeInfo* StaticType() {
        static const engine::TypeInfo info =
            engine::MakeTypeInfo<UnlimitedGridCell, UIViewBase>("UnlimitedGridCell", {});
        return &info;
    }
    const engine::TypeInfo* GetTypeInfo() const override { return StaticType(); }

    /// The item shown; outside the data the cell is inactive.
    int DataIndex() const { return dataIndex_; }
    void SetDataIndex(int value) { dataIndex_ = value; }

    AnchorState CurAnchorState() {
        engine::RectTransform* rt = CachedRectTransform();
        const engine::Vector2 mn = rt->anchorMin(), mx = rt->anchorMax();
        if ((mx - mn).sqrMagnitude() < 1e-10f) return AnchorState::ALLCLOSE;
        if (mx.x == mn.x) return AnchorState::XCLOSE;
        if (mx.y == mn.y) return AnchorState::YCLOSE;
        return AnchorState::ALLOPEN;
    }

    float RectHeight() { return CachedRectTransform()->rect().height; }
    void SetRectHeight(float value) {
        const AnchorState s = CurAnchorState();
        if (s != AnchorState::ALLCLOSE && s != AnchorState::YCLOSE) {
            engine::Log::Warning(std::string("当前锚点状态无法设置高度值,CurAnchorState：") + StateName(s));
            return;
        }
        engine::RectTransform* rt = CachedRectTransform();
        rt->SetSizeDelta({rt->sizeDelta().x, value});
    }
    float RectWidth() { return CachedRectTransform()->rect().width; }
    void SetRectWidth(float value) {
        const AnchorState s = CurAnchorState();
        if (s != AnchorState::ALLCLOSE && s != AnchorState::XCLOSE) {
            engine::Log::Warning(std::string("当前锚点状态无法设置宽度值,CurAnchorState：") + StateName(s));
            return;
        }
        engine::RectTransform* rt = CachedRectTransform();
        rt->SetSizeDelta({value, rt->sizeDelta().y});
    }
    float ActualHeight() { return RectHeight() * CachedRectTransform()->localScale().y; }
    float ActualWidth() { return RectWidth() * CachedRectTransform()->localScale().x; }

    engine::Vector2 AnchoredPosition() { return CachedRectTransform()->anchoredPosition(); }

    engine::Vector2 Top() {
        ReadCorners();
        const engine::Vector2 ap = AnchoredPosition();
        return {ap.x, ap.y + corners[1].y};
    }
    void SetTop(engine::Vector2 value) {
        ReadCorners();
        SetAnchoredPosition({AnchoredPosition().x, value.y - corners[1].y});
    }
    engine::Vector2 Bottom() {
        ReadCorners();
        const engine::Vector2 ap = AnchoredPosition();
        return {ap.x, ap.y + corners[3].y};
    }
    void SetBottom(engine::Vector2 value) {
        ReadCorners();
        SetAnchoredPosition({AnchoredPosition().x, value.y - corners[3].y});
    }
    engine::Vector2 Left() {
        ReadCorners();
        const engine::Vector2 ap = AnchoredPosition();
        return {ap.x + corners[0].x, ap.y};
    }
    void SetLeft(engine::Vector2 value) {
        ReadCorners();
        SetAnchoredPosition({value.x - corners[0].x, AnchoredPosition().y});
    }
    engine::Vector2 Right() {
        ReadCorners();
        const engine::Vector2 ap = AnchoredPosition();
        return {ap.x + corners[2].x, ap.y};
    }
    void SetRight(engine::Vector2 value) {
        ReadCorners();
        SetAnchoredPosition({value.x - corners[2].x, AnchoredPosition().y});
    }

    /// Shows one item.
    virtual void UpdateUIView(const T& data) { (void)data; }
    /// Once, when the cell object is made (after it is parented and sized, before its first binding).
    virtual float OnShow() { return 0; }
    virtual void OnHide() {}
    /// For lists that reveal their cells one by one; the controller never calls these.
    virtual void Show() {}
    virtual void RefreshShow() {}
    virtual void Hide() {}
    /// The cell left the visible area across that edge and is about to show another item.
    virtual void RemoveFromTop() {}
    virtual void RemoveFromBottom() {}
    virtual void RemoveFromLeft() {}
    virtual void RemoveFromRight() {}

protected:
    UnlimitedGridCell() = default;

private:
    static const char* StateName(AnchorState s) {
        switch (s) {
            case AnchorState::ALLCLOSE:
                return "ALLCLOSE";
            case AnchorState::XCLOSE:
                return "XCLOSE";
            case AnchorState::YCLOSE:
                return "YCLOSE";
            case AnchorState::ALLOPEN:
                return "ALLOPEN";
        }
        return "";
    }
    void ReadCorners() { CachedRectTransform()->GetLocalCorners(corners); }
    void SetAnchoredPosition(engine::Vector2 value) { CachedRectTransform()->SetAnchoredPosition(value); }

    int dataIndex_ = 0;
    engine::Vector3 corners[4];
};

}  // namespace EFramework
