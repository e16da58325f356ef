/*
 * Turns the recognizer's callbacks into game events while tracking one touch at a time. A touch
 * goes from None to FingerDown, to FingerMove once it drags, then through FingerUp back to None.
 * Down, up and drag callbacks are filtered by that state, while taps are passed on regardless of
 * it.
 */
#include "level/input/FingerGestureManager.h"

#include "app/event/OnDragEvent.h"
#include "app/event/OnFingerDownEvent.h"
#include "app/event/OnFingerMoveEvent.h"
#include "app/event/OnFingerUpEvent.h"
#include "app/event/OnTapEvent.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"

KM_REGISTER_COMPONENT(FingerGestureManager, MonoBase, Recognizer)

void FingerGestureManager::Awake() {
    // A recognizer already assigned is kept; otherwise one is looked up on this component's
    // object.
    if (!Recognizer) Recognizer = GetComponent<engine::GestureRecognizer>();
    Bind(Recognizer.Get());
}

void FingerGestureManager::Start() { mCurFingerState = FingerState::None; }

void FingerGestureManager::OnDestroy() {
    if (engine::GestureRecognizer* r = Recognizer.Get()) {
        // The handlers capture this, so they are cleared before the manager goes away, as the
        // recognizer may live on.
        r->onFingerDown = r->onFingerUp = r->onTap = nullptr;
        r->onDragBegin = r->onDragMove = r->onDragEnd = nullptr;
    }
}

void FingerGestureManager::Bind(engine::GestureRecognizer* r) {
    if (!r) return;
    r->onFingerDown = [this](const engine::Gesture& g) { OnFingerDown(g); };
    // Every release ends the touch: a tap, a drag or a long press.
    r->onFingerUp = [this](const engine::Gesture& g) { OnFingerUp(g); };
    r->onTap = [this](const engine::Gesture& g) { OnTap(g); };
    auto pan = [this](const engine::Gesture& g) {
        // Drags that belong to no accepted touch are dropped, including a drag end that arrives
        // after the finger-up was handled.
        if (mCurFingerState == FingerState::None || mCurFingerState == FingerState::FingerUp) return;
        OnDrag(g);
        if (g.type == engine::GestureType::DragEnd)
            OnFingerUp(g);
        else
            OnFingerMove(g);
    };
    r->onDragBegin = pan;
    r->onDragMove = pan;
    r->onDragEnd = pan;
}

void FingerGestureManager::OnFingerDown(const engine::Gesture& gesture) {
    // Another finger going down during a touch is ignored.
    if (mCurFingerState != FingerState::None) return;
    mCurFingerState = FingerState::FingerDown;
    EventManager::Instance()->TriggerEvent<Kettlemoor::OnFingerDownEvent>()->Data(gesture).Trigger();
}

void FingerGestureManager::OnFingerUp(const engine::Gesture& gesture) {
    // A drag's end can be reported by both onDragEnd and onFingerUp; the first one returns the
    // state to None, so the second sends no further up event.
    if (mCurFingerState != FingerState::FingerDown && mCurFingerState != FingerState::FingerMove) return;
    // FingerUp holds while the event is triggered, so a press or drag arriving from inside a
    // listener is refused; None then admits the next touch.
    mCurFingerState = FingerState::FingerUp;
    EventManager::Instance()->TriggerEvent<Kettlemoor::OnFingerUpEvent>()->Data(gesture).Trigger();
    mCurFingerState = FingerState::None;
}

void FingerGestureManager::OnFingerMove(const engine::Gesture& gesture) {
    if (mCurFingerState == FingerState::FingerDown) mCurFingerState = FingerState::FingerMove;
    EventManager::Instance()->TriggerEvent<Kettlemoor::OnFingerMoveEvent>()->Data(gesture).Trigger();
}

void FingerGestureManager::OnTap(const engine::Gesture& gesture) {
    EventManager::Instance()->TriggerEvent<Kettlemoor::OnTapEvent>()->Data(gesture).Trigger();
}

void FingerGestureManager::OnDrag(const engine::Gesture& gesture) {
    EventManager::Instance()->TriggerEvent<Kettlemoor::OnDragEvent>()->Data(gesture).Trigger();
}
