/*
 * Carries one combo time reading; Data overwrites the previous value, 0 at first, and returns the
 * same event.
 */
#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The running combo time.
class RefreshComboTimeEvent : public EventSubject<RefreshComboTimeEvent> {
public:
    float ComboTime = 0.0f;

    RefreshComboTimeEvent() = default;
    RefreshComboTimeEvent& Data(float comboTime) {
        ComboTime = comboTime;
        return *this;
    }
};

}  // namespace Kettlemoor
