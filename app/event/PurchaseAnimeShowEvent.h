#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of the shop buy dialog ended.
class PurchaseAnimeShowEvent : public EventSubject<PurchaseAnimeShowEvent> {
public:
    PurchaseAnimeShowEvent() = default;
    PurchaseAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
