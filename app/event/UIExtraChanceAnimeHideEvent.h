#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIExtraChance ended.
class UIExtraChanceAnimeHideEvent : public EventSubject<UIExtraChanceAnimeHideEvent> {
public:
    UIExtraChanceAnimeHideEvent() = default;
    UIExtraChanceAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
