#pragma once
// What a data item of the infinite grid declares about its cell: the size along either axis and
// the kind of cell.

#include "framework/listview/GridType.h"

namespace EFramework {

class IGridCell {
public:
    virtual ~IGridCell() = default;
    virtual float GridHeight() const = 0;
    virtual void SetGridHeight(float value) = 0;
    virtual float GridWidth() const = 0;
    virtual void SetGridWidth(float value) = 0;
    virtual EFramework::GridType GridType() const = 0;
    virtual void SetGridType(EFramework::GridType value) = 0;
};

}  // namespace EFramework
