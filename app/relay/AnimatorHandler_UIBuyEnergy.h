#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the energy purchase window: the end of its show and hide clips raises events.
class AnimatorHandler_UIBuyEnergy : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIBuyEnergy)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIBuyEnergy";

    AnimatorHandler_UIBuyEnergy() = default;

    /// Called by the show clip's end event: raises `UIBuyEnergyAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIBuyEnergyAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
