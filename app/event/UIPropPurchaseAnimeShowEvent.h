#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIPropPurchase ended.
class UIPropPurchaseAnimeShowEvent : public EventSubject<UIPropPurchaseAnimeShowEvent> {
public:
    UIPropPurchaseAnimeShowEvent() = default;
    UIPropPurchaseAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
