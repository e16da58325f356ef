/*
 * Registers the drag-less scroll view and filters its event kinds.
 */
#include "framework/listview/CancelDragScrollRect.h"

#include "engine/TypeRegistry.h"

namespace EFramework {

KM_REGISTER_COMPONENT(CancelDragScrollRect, engine::ScrollRect)

bool CancelDragScrollRect::AcceptsEvent(engine::EventKind kind) const {
    // Any other kind is accepted without asking the base class.
    return kind != engine::EventKind::BeginDrag && kind != engine::EventKind::Drag &&
           kind != engine::EventKind::EndDrag;
}

}  // namespace EFramework
