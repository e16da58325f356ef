#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The next-world button was clicked.
class GuideClickGoNextWorldEvent : public EventSubject<GuideClickGoNextWorldEvent> {
public:
    GuideClickGoNextWorldEvent() = default;
    GuideClickGoNextWorldEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
