#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// One step of the map unlock sequence: (a level point's Level, -1) or (-1, a stage id).
class UnlockLevelsEvent : public EventSubject<UnlockLevelsEvent> {
public:
    int Level = 0;
    int StageId = 0;

    UnlockLevelsEvent() = default;
    UnlockLevelsEvent& Data(int level, int stageId) {
        Level = level;
        StageId = stageId;
        return *this;
    }
};

}  // namespace Kettlemoor
