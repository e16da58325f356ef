/*
 * Carries the touch's gesture as a copy; Data replaces the whole gesture and returns this same
 * event, so calls can be chained.
 */
#pragma once

#include "engine/input/GestureRecognizer.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A finger touched the screen.
class OnFingerDownEvent : public EventSubject<OnFingerDownEvent> {
public:
    engine::Gesture Gesture;

    OnFingerDownEvent() = default;
    OnFingerDownEvent& Data(const engine::Gesture& gesture) {
        Gesture = gesture;
        return *this;
    }
};

}  // namespace Kettlemoor
