#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The hide animation of UIBuyEnergy ended.
class UIBuyEnergyAnimeHideEvent : public EventSubject<UIBuyEnergyAnimeHideEvent> {
public:
    UIBuyEnergyAnimeHideEvent() = default;
    UIBuyEnergyAnimeHideEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
