#pragma once

#include "framework/event/EventSubject.h"

#include <string>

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
