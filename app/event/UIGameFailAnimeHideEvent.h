#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIGameFail ended.
class UIGameFailAnimeHideEvent : public EventSubject<UIGameFailAnimeHideEvent> {
public:
    UIGameFailAnimeHideEvent() = default;
    UIGameFailAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
