/*
 * Carries the gesture behind a tap; Data assigns it and returns the same event, so the call can be
 * chained.
 */
#pragma once

#include "engine/input/GestureRecognizer.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A tap.
class OnTapEvent : public EventSubject<OnTapEvent> {
public:
    engine::Gesture Gesture;

    OnTapEvent() = default;
    OnTapEvent& Data(const engine::Gesture& gesture) {
        Gesture = gesture;
        return *this;
    }
};

}  // namespace Kettlemoor
