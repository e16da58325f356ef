#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UITurnTable ended.
class UITurnTableAnimeShowEvent : public EventSubject<UITurnTableAnimeShowEvent> {
public:
    UITurnTableAnimeShowEvent() = default;
    UITurnTableAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
