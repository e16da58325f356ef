#pragma once
// The recycling grid view on the engine's scroll view (drag, inertia, wheel). A concrete list
// derives a cell class from UnlimitedGridCell<T> (overriding UpdateUIView) and a controller from
// this one (with m_GridPrefab set, or CreateGridObj overridden). To show data: fill m_DataList, set
// the default size and padding as needed, fill the size table with
// m_GridContent.InitGridRect(N, GridRect(height, width)), call UpdateContent(), then
// ShowGridByIndex(index, -1). Replacing the data later repeats these steps; the cells are rebound,
// not made again. Overrides of Awake, Start and OnDestroy call this class's.

#include "engine/ui/ScrollRect.h"
#include "framework/listview/BasicUnlimitedGridController.h"
#include "framework/listview/GridContent.h"

namespace EFramework {

template <class T>
class UnlimitedGridController
    : public BasicUnlimitedGridController<UnlimitedGridController<T>, T, engine::ScrollRect, GridContent<T>> {
    using Base = BasicUnlimitedGridController<UnlimitedGridController<T>, T, engine::ScrollRect, GridContent<T>>;

public:
    static const engine::TypeInfo* StaticType() {
        static const engine::TypeInfo info =
            engine::MakeTypeInfo<UnlimitedGridController, Base>("UnlimitedGridController", {});
        return &info;
    }
    const engine::TypeInfo* GetTypeInfo() const override { return StaticType(); }
};

}  // namespace EFramework
