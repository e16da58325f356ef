/*
 * Carries the chosen item's id and level, both zero until Data overwrites them together and
 * returns the same event for chaining.
 */
#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// An upgrade item was chosen.
class GuideSelectedUpgradeItemEvent : public EventSubject<GuideSelectedUpgradeItemEvent> {
public:
    int ItemId = 0;
    int ItemLevel = 0;

    GuideSelectedUpgradeItemEvent() = default;
    GuideSelectedUpgradeItemEvent& Data(int itemId, int itemLevel) {
        ItemId = itemId;
        ItemLevel = itemLevel;
        return *this;
    }
};

}  // namespace Kettlemoor
