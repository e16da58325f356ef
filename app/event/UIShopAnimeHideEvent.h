#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIShop ended.
class UIShopAnimeHideEvent : public EventSubject<UIShopAnimeHideEvent> {
public:
    UIShopAnimeHideEvent() = default;
    UIShopAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
