/*
 * Carries the raised item's id and its new level; Data sets both, so no value from an earlier use
 * remains.
 */
#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// An upgrade item was raised.
class GuideUpgradedEvent : public EventSubject<GuideUpgradedEvent> {
public:
    int ItemId = 0;
    int NewLevel = 0;

    GuideUpgradedEvent() = default;
    GuideUpgradedEvent& Data(int itemId, int newLevel) {
        ItemId = itemId;
        NewLevel = newLevel;
        return *this;
    }
};

}  // namespace Kettlemoor
