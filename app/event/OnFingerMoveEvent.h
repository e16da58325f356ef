/*
 * Carries a finger movement's gesture as a copy; each Data call overwrites the previous one, so
 * only the latest is held.
 */
#pragma once

#include "engine/input/GestureRecognizer.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A finger moved.
class OnFingerMoveEvent : public EventSubject<OnFingerMoveEvent> {
public:
    engine::Gesture Gesture;

    OnFingerMoveEvent() = default;
    OnFingerMoveEvent& Data(const engine::Gesture& gesture) {
        Gesture = gesture;
        return *this;
    }
};

}  // namespace Kettlemoor
