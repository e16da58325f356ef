/*
 * Finds a pointer's cameras through the canvases recorded in its current and press raycasts;
 * without a canvas the result is null.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Canvas.h"

namespace engine {

Camera* PointerEventData::enterEventCamera() const {
    Canvas* c = pointerCurrentRaycast.canvas.Get();
    return c ? c->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    Canvas* c = pointerPressRaycast.canvas.Get();
    return c ? c->eventCamera() : nullptr;
}

}  // namespace engine
