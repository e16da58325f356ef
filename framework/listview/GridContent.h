#pragma once
// The recycling grid's registry of live cells and its size table.

#include "framework/listview/BasicGridContent.h"

namespace EFramework {

template <class T>
class UnlimitedGridController;

template <class T>
class GridContent : public BasicGridContent<T, UnlimitedGridController<T>> {};

}  // namespace EFramework
