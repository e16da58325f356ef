#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A level point of the map was clicked.
class GuideClickLevelPointEvent : public EventSubject<GuideClickLevelPointEvent> {
public:
    int Level = 0;

    GuideClickLevelPointEvent() = default;
    GuideClickLevelPointEvent& Data(int level) {
        Level = level;
        return *this;
    }
};

}  // namespace Kettlemoor
