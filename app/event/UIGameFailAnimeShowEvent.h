#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIGameFail ended.
class UIGameFailAnimeShowEvent : public EventSubject<UIGameFailAnimeShowEvent> {
public:
    UIGameFailAnimeShowEvent() = default;
    UIGameFailAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
