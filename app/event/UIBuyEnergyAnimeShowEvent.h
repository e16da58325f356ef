#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The show animation of UIBuyEnergy ended.
class UIBuyEnergyAnimeShowEvent : public EventSubject<UIBuyEnergyAnimeShowEvent> {
public:
    UIBuyEnergyAnimeShowEvent() = default;
    UIBuyEnergyAnimeShowEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
