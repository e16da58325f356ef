/*
 * Connects the UI state to the engine's frame and turns raw touches and mouse state into queued
 * pointer events. Attach registers an input listener and two hooks; in each frame the listener
 * fills the queue when engine input is switched on, the input hook lets the current event system
 * process it, and the draw hook brings the canvases up to date.
 */
#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
const char kInputListenerKey = 0;
}  // namespace

void UISystem::Attach(Engine& engine) {
    // Set before anything is registered, so a Get() reached during registration does not attach a
    // second time.
    attached_ = true;
    // Input's own step runs first; this listener follows it, and the event system's hook follows that.
    std::weak_ptr<char> alive = token_;
    Input::AddFrameListener(&kInputListenerKey, [alive, this] {
        if (!alive.expired() && readsEngineInput) ReadInput();
    });
    mouseSeen_ = true;
    lastMouse_ = {Input::mousePosition().x, Input::mousePosition().y};
    engine.AddHook(FramePhase::Input, [] {
        // With no current event system the queue is emptied, so old events cannot pile up and
        // reach one that appears later.
        if (EventSystem* es = EventSystem::current())
            es->Process();
        else if (UISystem* ui = Get())
            ui->pointerQueue.clear();
    });
    engine.AddHook(FramePhase::Draw, [] { Canvas::ForceUpdateCanvases(); });
}

}  // namespace engine

namespace engine {

void UISystem::ReadInput() {
    using Kind = PointerInput::Kind;
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                pointerQueue.push_back({Kind::Down, t.fingerId, t.position, {}});
                break;
            case TouchPhase::Moved:
                pointerQueue.push_back({Kind::Move, t.fingerId, t.position, {}});
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                pointerQueue.push_back({Kind::Up, t.fingerId, t.position, {}});
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    const Vector2 mouse{Input::mousePosition().x, Input::mousePosition().y};
    const int id = EventSystem::kMousePointerId;
    if (!Input::mouseAsTouch()) {
        // Move is queued ahead of Down and Up, so a press is handled with the pointer already at
        // its new position.
        if (!mouseSeen_ || mouse != lastMouse_) pointerQueue.push_back({Kind::Move, id, mouse, {}});
        if (Input::GetMouseButtonDown(0)) pointerQueue.push_back({Kind::Down, id, mouse, {}});
        if (Input::GetMouseButtonUp(0)) pointerQueue.push_back({Kind::Up, id, mouse, {}});
    }
    // Recorded even while the mouse acts as a touch, so switching back does not report that travel
    // as a move.
    mouseSeen_ = true;
    lastMouse_ = mouse;
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) pointerQueue.push_back({Kind::Scroll, id, mouse, wheel});
}

}  // namespace engine
