/*
 * Passes the end of the energy window's show and hide clips on as UIBuyEnergyAnimeShowEvent and
 * UIBuyEnergyAnimeHideEvent, once Awake has registered both callbacks.
 */
#include "app/relay/AnimatorHandler_UIBuyEnergy.h"

#include "app/event/UIBuyEnergyAnimeHideEvent.h"
#include "app/event/UIBuyEnergyAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIBuyEnergy, engine::MonoBehaviour)

void AnimatorHandler_UIBuyEnergy::Awake() {
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

// The event is chosen by type alone and no arguments go with it.
void AnimatorHandler_UIBuyEnergy::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIBuyEnergyAnimeShowEvent>(); }
void AnimatorHandler_UIBuyEnergy::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIBuyEnergyAnimeHideEvent>(); }

}  // namespace Kettlemoor
