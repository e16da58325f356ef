#pragma once

#include "framework/event/EventSubject.h"

#include "engine/input/GestureRecognizer.h"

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
