#pragma once
// A scroll view that takes no drag input: the content moves only by code, the mouse wheel and the
// scrollbars. The event system delivers it the wheel and the notice that a press may begin a drag
// (which stops any coasting), never begin-drag, drag or end-drag, so a finger dragged across it
// drags whatever else under the pointer takes drags. The drag operations still work when called
// directly. Bounds, elasticity, inertia, scrollbars and the value-changed event are the engine
// scroll view's.

#include "engine/ui/ScrollRect.h"

namespace EFramework {

class CancelDragScrollRect : public engine::ScrollRect {
    KM_COMPONENT(CancelDragScrollRect)
    CancelDragScrollRect() { ignoreDragInput_ = true; }

    /// Declines drags whatever the inherited ignore-drag setting says.
    bool AcceptsEvent(engine::EventKind kind) const override;
};

}  // namespace EFramework
