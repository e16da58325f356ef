#pragma once
// Raised on every assignment of the coin count. The currency record in this layer raises it, so the
// class lives here; the app's event headers include it with the other event classes.

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

class ResCoinChangeEvent : public EventSubject<ResCoinChangeEvent> {
public:
    ResCoinChangeEvent() = default;
    ResCoinChangeEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
