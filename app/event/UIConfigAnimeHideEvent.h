#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIConfig ended.
class UIConfigAnimeHideEvent : public EventSubject<UIConfigAnimeHideEvent> {
public:
    UIConfigAnimeHideEvent() = default;
    UIConfigAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
