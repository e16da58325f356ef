/*
 * Names the stage whose upgrades should open; Data replaces the id, 0 until then, and returns the
 * same event.
 */
#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// Opens a stage's upgrades.
class OpenUpgradePanelEvent : public EventSubject<OpenUpgradePanelEvent> {
public:
    int StageId = 0;

    OpenUpgradePanelEvent() = default;
    OpenUpgradePanelEvent& Data(int stageId) {
        StageId = stageId;
        return *this;
    }
};

}  // namespace Kettlemoor
