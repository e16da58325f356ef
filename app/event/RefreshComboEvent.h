/*
 * Hands over a combo level together with its table data, time and coin flag; Data replaces all
 * four values at once.
 */
#pragma once

#include "data/tables/FormCombo.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The combo level changed.
class RefreshComboEvent : public EventSubject<RefreshComboEvent> {
public:
    int ComboLevel = 0;
    // Plain pointer that the event does not free; null until Data sets it.
    const ComboData* ComboDataAgent = nullptr;
    float ComboTime = 0.0f;
    bool AddComboCoinImmediately = false;

    RefreshComboEvent() = default;
    RefreshComboEvent& Data(int comboLevel, const ComboData* comboData, float comboTime, bool addComboCoinImmediately) {
        ComboLevel = comboLevel;
        ComboDataAgent = comboData;
        ComboTime = comboTime;
        AddComboCoinImmediately = addComboCoinImmediately;
        return *this;
    }
};

}  // namespace Kettlemoor
