#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A stage's upgrade window was shown.
class GuideOpenedUpgradePanelEvent : public EventSubject<GuideOpenedUpgradePanelEvent> {
public:
    int StageId = 0;

    GuideOpenedUpgradePanelEvent() = default;
    GuideOpenedUpgradePanelEvent& Data(int stageId) {
        StageId = stageId;
        return *this;
    }
};

}  // namespace Kettlemoor
