/*
 * Relays the prop purchase window's clip ends to event listeners, using handlers bound in Awake.
 */
#include "app/relay/AnimatorHandler_UIPropPurchase.h"

#include "app/event/UIPropPurchaseAnimeHideEvent.h"
#include "app/event/UIPropPurchaseAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIPropPurchase, engine::MonoBehaviour)

void AnimatorHandler_UIPropPurchase::Awake() {
    // The binding key is the string constant in RelaySupport.h, not this method's C++ name; the
    // clips' data must match that string.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIPropPurchase::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIPropPurchaseAnimeShowEvent>(); }
void AnimatorHandler_UIPropPurchase::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIPropPurchaseAnimeHideEvent>(); }

}  // namespace Kettlemoor
