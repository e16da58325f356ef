/*
 * Carries the opened dialog's name as its own copy, so the caller's string may go away once Data
 * has returned.
 */
#pragma once

#include <string>

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A dialog opened ("LevelUpPanel").
class GuidePanelOpenedEvent : public EventSubject<GuidePanelOpenedEvent> {
public:
    std::string PanelName;

    GuidePanelOpenedEvent() = default;
    GuidePanelOpenedEvent& Data(const std::string& panelName) {
        PanelName = panelName;
        return *this;
    }
};

}  // namespace Kettlemoor
