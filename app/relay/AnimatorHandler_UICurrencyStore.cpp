/*
 * Raises UICurrencyStoreAnimeShowEvent when the store's show clip ends and
 * UICurrencyStoreAnimeHideEvent when its hide clip ends, by way of two callbacks registered in
 * Awake.
 */
#include "app/relay/AnimatorHandler_UICurrencyStore.h"

#include "app/event/UICurrencyStoreAnimeHideEvent.h"
#include "app/event/UICurrencyStoreAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UICurrencyStore, engine::MonoBehaviour)

void AnimatorHandler_UICurrencyStore::Awake() {
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    // Show and hide are registered separately, so each clip end leads to its own event type.
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UICurrencyStore::OnAnimePanelShowCallback() { RaiseAnimeEvent<UICurrencyStoreAnimeShowEvent>(); }
void AnimatorHandler_UICurrencyStore::OnAnimePanelHideCallback() { RaiseAnimeEvent<UICurrencyStoreAnimeHideEvent>(); }

}  // namespace Kettlemoor
