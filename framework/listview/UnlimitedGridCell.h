#pragma once
// Base of a recycling grid's cells. A concrete list overrides UpdateUIView to show one item; the
// rectangle's edges are read and placed by GridCellCore.

#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "framework/listview/GridCellCore.h"

namespace EFramework {

/// The recycling grid's anchor states and their names in its log lines.
struct UnlimitedGridAnchors {
    enum class State { ALLCLOSE = 0, XCLOSE = 1, YCLOSE = 2, ALLOPEN = 3 };
    static const char* Name(State s) {
        switch (s) {
            case State::ALLCLOSE:
                return "ALLCLOSE";
            case State::XCLOSE:
                return "XCLOSE";
            case State::YCLOSE:
                return "YCLOSE";
            case State::ALLOPEN:
                return "ALLOPEN";
        }
        return "";
    }
};

template <class T>
class UnlimitedGridCell : public GridCellCore<UnlimitedGridAnchors> {
public:
    using AnchorState = UnlimitedGridAnchors::State;

    static const engine::TypeInfo* StaticType() {
        static const engine::TypeInfo info =
            engine::MakeTypeInfo<UnlimitedGridCell, UIViewBase>("UnlimitedGridCell", {});
        return &info;
    }
    const engine::TypeInfo* GetTypeInfo() const override { return StaticType(); }

    float ActualHeight() { return RectHeight() * CachedRectTransform()->localScale().y; }
    float ActualWidth() { return RectWidth() * CachedRectTransform()->localScale().x; }

    /// Shows one item.
    virtual void UpdateUIView(const T& data) { (void)data; }
    /// Once, when the cell object is made (after it is parented and sized, before its first binding).
    virtual float OnShow() { return 0; }
    virtual void OnHide() {}
    /// For lists that reveal their cells one by one; the controller never calls these.
    virtual void Show() {}
    virtual void RefreshShow() {}
    virtual void Hide() {}

protected:
    UnlimitedGridCell() = default;
};

}  // namespace EFramework
