#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIPropPurchase ended.
class UIPropPurchaseAnimeHideEvent : public EventSubject<UIPropPurchaseAnimeHideEvent> {
public:
    UIPropPurchaseAnimeHideEvent() = default;
    UIPropPurchaseAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
