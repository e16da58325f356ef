#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The cake's full patience ran out.
class PropFullPatientTimeOutEvent : public EventSubject<PropFullPatientTimeOutEvent> {
public:
    PropFullPatientTimeOutEvent() = default;
    PropFullPatientTimeOutEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
