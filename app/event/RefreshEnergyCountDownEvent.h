#pragma once

#include <string>

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A count-down text of the energy recovery.
class RefreshEnergyCountDownEvent : public EventSubject<RefreshEnergyCountDownEvent> {
public:
    std::string CountDown;

    RefreshEnergyCountDownEvent() = default;
    RefreshEnergyCountDownEvent& Data(const std::string& countDown) {
        CountDown = countDown;
        return *this;
    }
};

}  // namespace Kettlemoor
