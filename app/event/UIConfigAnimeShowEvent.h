#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIConfig ended.
class UIConfigAnimeShowEvent : public EventSubject<UIConfigAnimeShowEvent> {
public:
    UIConfigAnimeShowEvent() = default;
    UIConfigAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
