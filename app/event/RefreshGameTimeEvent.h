#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Seconds left in a time-limit level.
class RefreshGameTimeEvent : public EventSubject<RefreshGameTimeEvent> {
public:
    float RemainTime = 0.0f;

    RefreshGameTimeEvent() = default;
    RefreshGameTimeEvent& Data(float remainTime) {
        RemainTime = remainTime;
        return *this;
    }
};

}  // namespace Kettlemoor
