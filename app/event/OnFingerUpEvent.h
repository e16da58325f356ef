/*
 * Carries the gesture of a lifted finger as a copy, taken when Data is called and kept until the
 * next call.
 */
#pragma once

#include "engine/input/GestureRecognizer.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A finger left the screen.
class OnFingerUpEvent : public EventSubject<OnFingerUpEvent> {
public:
    engine::Gesture Gesture;

    OnFingerUpEvent() = default;
    OnFingerUpEvent& Data(const engine::Gesture& gesture) {
        Gesture = gesture;
        return *this;
    }
};

}  // namespace Kettlemoor
