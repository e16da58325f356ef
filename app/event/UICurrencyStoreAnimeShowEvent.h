#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UICurrencyStore ended.
class UICurrencyStoreAnimeShowEvent : public EventSubject<UICurrencyStoreAnimeShowEvent> {
public:
    UICurrencyStoreAnimeShowEvent() = default;
    UICurrencyStoreAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
