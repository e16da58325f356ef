#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UILoading ended.
class UILoadingAnimeShowEvent : public EventSubject<UILoadingAnimeShowEvent> {
public:
    UILoadingAnimeShowEvent() = default;
    UILoadingAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
