#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UICurrencyStore ended.
class UICurrencyStoreAnimeHideEvent : public EventSubject<UICurrencyStoreAnimeHideEvent> {
public:
    UICurrencyStoreAnimeHideEvent() = default;
    UICurrencyStoreAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
