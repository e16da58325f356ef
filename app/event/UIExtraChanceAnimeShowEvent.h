#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIExtraChance ended.
class UIExtraChanceAnimeShowEvent : public EventSubject<UIExtraChanceAnimeShowEvent> {
public:
    UIExtraChanceAnimeShowEvent() = default;
    UIExtraChanceAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
