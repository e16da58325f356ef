#pragma once
// Base of an infinite grid's cells: shows one item, and reads and places its rectangle's edges in
// the content's space (GridCellCore). Its height counts the cell's scale in the world.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "framework/listview/GridCellCore.h"

namespace EFramework {

/// The infinite grid's anchor states and their names in its log lines.
struct InfiniteGridAnchors {
    enum class State { AllClose = 0, XClose = 1, YClose = 2, AllOpen = 3 };
    static const char* Name(State s) {
        switch (s) {
            case State::AllClose:
                return "AllClose";
            case State::XClose:
                return "XClose";
            case State::YClose:
                return "YClose";
            case State::AllOpen:
                return "AllOpen";
        }
        return "";
    }
};

template <class T>
class InfiniteGridCell : public GridCellCore<InfiniteGridAnchors> {
public:
    using GridAnchorState = InfiniteGridAnchors::State;

    static const engine::TypeInfo* StaticType() {
        static const engine::TypeInfo info = engine::MakeTypeInfo<InfiniteGridCell, UIViewBase>("InfiniteGridCell", {});
        return &info;
    }
    const engine::TypeInfo* GetTypeInfo() const override { return StaticType(); }

    engine::GameObject* CachedObj() {
        if (!_cachedObj) _cachedObj = gameObject();
        return _cachedObj.Get();
    }

    float ActualHeight() { return RectHeight() * CachedRectTransform()->lossyScale().y; }
    float ActualWidth() { return RectWidth() * CachedRectTransform()->localScale().x; }

    engine::Vector2 AnchoredPositon() { return AnchoredPosition(); }

    void Show() {
        if (!CachedObj()->activeSelf()) CachedObj()->SetActive(true);
    }
    void Hide() {
        if (CachedObj()->activeSelf()) CachedObj()->SetActive(false);
    }
    bool IsShow() { return CachedObj()->activeSelf(); }

    /// Draws the item.
    virtual void UpdateUIView(const T& data) { (void)data; }

protected:
    InfiniteGridCell() = default;

private:
    engine::Ref<engine::GameObject> _cachedObj;
};

}  // namespace EFramework
