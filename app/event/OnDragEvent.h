/*
 * Carries one drag step's gesture by value, so later changes to the caller's gesture object don't
 * reach the event.
 */
#pragma once

#include "engine/input/GestureRecognizer.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A drag step.
class OnDragEvent : public EventSubject<OnDragEvent> {
public:
    engine::Gesture Gesture;

    OnDragEvent() = default;
    OnDragEvent& Data(const engine::Gesture& gesture) {
        Gesture = gesture;
        return *this;
    }
};

}  // namespace Kettlemoor
