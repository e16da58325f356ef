#pragma once
// The registry and size table of the recycling grid on the drag-less scroll view.

#include "framework/listview/BasicGridContent.h"

namespace EFramework {

template <class T>
class CancelDragUnlimitedGridController;

template <class T>
class CancelDragGridContent : public BasicGridContent<T, CancelDragUnlimitedGridController<T>> {};

}  // namespace EFramework
