#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UITurnTable ended.
class UITurnTableAnimeHideEvent : public EventSubject<UITurnTableAnimeHideEvent> {
public:
    UITurnTableAnimeHideEvent() = default;
    UITurnTableAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
