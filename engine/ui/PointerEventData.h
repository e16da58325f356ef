#pragma once
// What the event system tells handlers about a pointer, and what a raycast found.
// Positions are screen pixels, origin bottom-left, y up.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Camera;
class Canvas;

/// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    /// The sorting canvas it was found in.
    Ref<Canvas> canvas;
    float distance = 0;
    /// Place in the sorted list of results.
    float index = 0;
    /// Drawing index inside its canvas.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

/// Base of the data handed to event handlers.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    /// A handler marks the event as handled.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

/// One pointer (a finger or the mouse) as the event system tracks it.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    /// The object the pointer is over (the raycast hit, before bubbling).
    Ref<GameObject> pointerEnter;
    /// The object that received the press (the handler found by bubbling up from the hit).
    Ref<GameObject> pointerPress;
    /// The previous pointerPress.
    Ref<GameObject> lastPress;
    /// The object hit at press time, whether or not it handles the press.
    Ref<GameObject> rawPointerPress;
    /// The object that receives drag events for this press.
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Objects that received pointer-enter and no pointer-exit yet.
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    int pointerId = -1;
    Vector2 position;
    /// Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    /// Game time (unscaled) of the last click.
    float clickTime = 0;
    int clickCount = 0;
    Vector2 scrollDelta;
    /// When false, a press becomes a drag at the first movement.
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    /// The camera of the canvas the pointer is over / was pressed on (null for overlay canvases).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
