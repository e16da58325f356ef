#pragma once
// What the grid controllers share (BasicUnlimitedGridController, InfiniteGridController): the scroll
// axis read from the scroll view, a new cell parented under the content, and the visible area. Each
// grid keeps its own axis enumeration (Error, Horizontal, Vertical) and the texts of its log lines.

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"

namespace EFramework::GridCore {

/// Horizontal or Vertical when the scroll view moves along exactly one axis; else Error, with `errorText`.
template <class Axis, class Scroll>
Axis ScrollAxis(Scroll* scroll, const char* errorText) {
    if (scroll && scroll->horizontal() && !scroll->vertical()) return Axis::Horizontal;
    if (scroll && scroll->vertical() && !scroll->horizontal()) return Axis::Vertical;
    engine::Log::Error(errorText);
    return Axis::Error;
}

/// The cell on a new cell object, activated and parented under the content with its scale, size and
/// offsets kept. Null, with `failText`, when the object carries no cell (it is then destroyed: of no use
/// to the list).
template <class Cell>
Cell* AdoptCell(engine::GameObject* obj, engine::RectTransform* content, const char* failText) {
    Cell* cell = obj ? obj->GetComponent<Cell>() : nullptr;
    engine::RectTransform* rt = cell ? cell->CachedRectTransform() : nullptr;
    if (!rt) {
        engine::Log::Error(failText);
        if (obj) engine::Destroy(obj);
        return nullptr;
    }
    obj->SetActive(true);
    const engine::Vector3 scale = rt->localScale();
    const engine::Vector2 size = rt->sizeDelta(), offsetMin = rt->offsetMin(), offsetMax = rt->offsetMax();
    rt->SetParent(content, true);
    rt->SetLocalScale(scale);
    rt->SetSizeDelta(size);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    return cell;
}

/// The visible area in the content's space: the viewport (the controller's own rectangle) widened by the
/// margins. A vertical content hangs from its top centre, a horizontal one from its left middle; with
/// no axis only the size is updated.
template <class Axis>
void UpdateVisibleRect(engine::Rect& visible, engine::RectTransform* content, engine::RectTransform* viewport,
                       const engine::RectOffset& margins, Axis axis) {
    if (!content || !viewport) return;
    const engine::Vector2 p = content->anchoredPosition();
    const float w = viewport->rect().width, h = viewport->rect().height;
    if (axis == Axis::Horizontal) {
        visible.x = -p.x - static_cast<float>(margins.left);
        visible.y = -p.y - static_cast<float>(margins.bottom) - h / 2;
    } else if (axis == Axis::Vertical) {
        visible.x = -p.x - static_cast<float>(margins.left) - w / 2;
        visible.y = -p.y - static_cast<float>(margins.bottom) - h;
    }
    visible.width = w + static_cast<float>(margins.left + margins.right);
    visible.height = h + static_cast<float>(margins.top + margins.bottom);
}

}  // namespace EFramework::GridCore
