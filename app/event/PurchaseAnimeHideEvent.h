#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of the shop buy dialog ended.
class PurchaseAnimeHideEvent : public EventSubject<PurchaseAnimeHideEvent> {
public:
    PurchaseAnimeHideEvent() = default;
    PurchaseAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
