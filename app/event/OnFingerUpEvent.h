#pragma once

#include "framework/event/EventSubject.h"

#include "engine/input/GestureRecognizer.h"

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
