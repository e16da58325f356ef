#pragma once
// The event system and its pointer input module.
//
// Pointers are injected (tests, the desktop's event pump) and processed in the Input step of the
// next frame, in the order injected. Pointer ids: 0 and up are fingers, -1 (kMousePointerId) is the
// mouse, which also hovers and scrolls.
//
// Per pointer, like the usual UI toolkit:
//   down    raycast; enter/exit follow the hit; pointer-down bubbles up from the hit to the first
//           handler (that object becomes pointerPress; without a down handler the first click
//           handler takes its place); pointerDrag = the first drag handler up from the hit, which
//           gets initialise-potential-drag; clickCount counts presses on the same object less than
//           0.3 s (unscaled) apart.
//   move    enter/exit follow the hit; while pressed, a press whose pointer has travelled at least
//           pixelDragThreshold from the press position (or any distance when useDragThreshold was
//           cleared) becomes a drag: begin-drag, then drag on every move; a drag cancels the click,
//           and a press held by another object than the drag handler gets its pointer-up at once.
//   up      pointer-up to pointerPress; click when released over the object that took the press
//           (and no drag started); else drop on the drag target; end-drag; a finger then leaves
//           (pointer-exit), the mouse keeps hovering.
//   scroll  (mouse) scroll event bubbles up from the hit to the first scroll handler.
// Raycasts go through every enabled canvas, front to back (Canvas.h); a canvas group with
// blocksRaycasts off, a graphic with raycastTarget off or a disabled GraphicRaycaster lets the
// pointer through; any other hit graphic, a full-screen image included, hides what lies under it.

#include <map>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

class EventSystem : public UIBehaviour {
    KM_COMPONENT(EventSystem)
    EventSystem() = default;
    ~EventSystem() override;

    static constexpr int kMousePointerId = -1;

    /// The first enabled event system (null when none).
    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int px) { pixelDragThreshold_ = px; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool v) { sendNavigationEvents_ = v; }
    GameObject* firstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = go; }

    // --- selection
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Deselects the previous object (OnDeselect) and selects this one (OnSelect); null clears.
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    // --- pointer input (applied at the next Input step, in this order)
    static void InjectPointerDown(int pointerId, Vector2 screenPosition);
    static void InjectPointerMove(int pointerId, Vector2 screenPosition);
    static void InjectPointerUp(int pointerId, Vector2 screenPosition);
    /// A wheel turn over a point (delta y > 0 turns "up", away from the user).
    static void InjectScroll(Vector2 screenPosition, Vector2 delta);
    /// Also turn engine Input's touches, mouse and wheel into pointer events (off by default: a host
    /// that injects pointers itself must not get them twice). Applies to the running engine.
    static void SetReadsEngineInput(bool on);
    static bool readsEngineInput();
    /// Processes the injected pointer events now (the Input step calls this).
    void Process();

    // --- queries
    /// Every graphic under the pointer's position, front-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    /// Whether the pointer (mouse when -1) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    /// The event data of a pointer seen so far (null when never seen).
    PointerEventData* GetPointerEventData(int pointerId);
    /// Sends the events that end every press and hover at once (a pointer going away).
    void CancelAllPointers();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    Pointer& Get(int id);
    void Raycast(Pointer& p);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void Press(Pointer& p);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p);
    void Drag(Pointer& p);
    void DeselectIfSelectionChanged(GameObject* over, BaseEventData& data);

    int pixelDragThreshold_ = 10;
    bool sendNavigationEvents_ = true;
    Ref<GameObject> firstSelected_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::map<int, Pointer> pointers_;
    std::vector<RaycastResult> raycastBuffer_;
};

}  // namespace engine
