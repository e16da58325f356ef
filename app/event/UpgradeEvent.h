/*
 * Names the stage whose upgrades changed; Data replaces the id and returns the same event.
 */
#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A stage's upgrades changed.
class UpgradeEvent : public EventSubject<UpgradeEvent> {
public:
    int StageId = 0;

    UpgradeEvent() = default;
    UpgradeEvent& Data(int stageId) {
        StageId = stageId;
        return *this;
    }
};

}  // namespace Kettlemoor
