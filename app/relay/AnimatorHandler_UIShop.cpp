/*
 * Connects the shop window's clip ends to the event manager: Awake registers the handlers, which
 * trigger the show or hide event.
 */
#include "app/relay/AnimatorHandler_UIShop.h"

#include "app/event/UIShopAnimeHideEvent.h"
#include "app/event/UIShopAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIShop, engine::MonoBehaviour)

void AnimatorHandler_UIShop::Awake() {
    // The lambda holds a plain this pointer, so it does not keep the component alive.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIShop::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIShopAnimeShowEvent>(); }
void AnimatorHandler_UIShop::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIShopAnimeHideEvent>(); }

}  // namespace Kettlemoor
