#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIShop ended.
class UIShopAnimeShowEvent : public EventSubject<UIShopAnimeShowEvent> {
public:
    UIShopAnimeShowEvent() = default;
    UIShopAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
