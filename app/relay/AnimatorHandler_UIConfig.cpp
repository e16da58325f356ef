/*
 * Reports the end of the pause window's clips as UIConfigAnimeShowEvent or UIConfigAnimeHideEvent,
 * using the callbacks registered in Awake.
 */
#include "app/relay/AnimatorHandler_UIConfig.h"

#include "app/event/UIConfigAnimeHideEvent.h"
#include "app/event/UIConfigAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIConfig, engine::MonoBehaviour)

void AnimatorHandler_UIConfig::Awake() {
    // Both lambdas capture this, so the component must still exist whenever a clip event runs
    // them.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIConfig::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIConfigAnimeShowEvent>(); }
void AnimatorHandler_UIConfig::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIConfigAnimeHideEvent>(); }

}  // namespace Kettlemoor
