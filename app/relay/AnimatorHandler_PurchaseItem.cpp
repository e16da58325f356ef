/*
 * Turns the end of the buy dialog's show and hide clips into PurchaseAnimeShowEvent and
 * PurchaseAnimeHideEvent, through two callbacks that Awake registers.
 */
#include "app/relay/AnimatorHandler_PurchaseItem.h"

#include "app/event/PurchaseAnimeHideEvent.h"
#include "app/event/PurchaseAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_PurchaseItem, engine::MonoBehaviour)

void AnimatorHandler_PurchaseItem::Awake() {
    // The lambda holds a bare this, so it must not be run after the component is destroyed.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_PurchaseItem::OnAnimePanelShowCallback() { RaiseAnimeEvent<PurchaseAnimeShowEvent>(); }
void AnimatorHandler_PurchaseItem::OnAnimePanelHideCallback() { RaiseAnimeEvent<PurchaseAnimeHideEvent>(); }

}  // namespace Kettlemoor
