/*
 * Passes the level-start dialog's clip ends on as events, through handlers that Awake registers
 * for this component.
 */
#include "app/relay/AnimatorHandler_UILevelSelect.h"

#include "app/event/UILevelSelectedAnimeHideEvent.h"
#include "app/event/UILevelSelectedAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UILevelSelect, engine::MonoBehaviour)

void AnimatorHandler_UILevelSelect::Awake() {
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

// The events carry the name UILevelSelected, not the UILevelSelect of this class, so listeners
// must subscribe to those types.
void AnimatorHandler_UILevelSelect::OnAnimePanelShowCallback() { RaiseAnimeEvent<UILevelSelectedAnimeShowEvent>(); }
void AnimatorHandler_UILevelSelect::OnAnimePanelHideCallback() { RaiseAnimeEvent<UILevelSelectedAnimeHideEvent>(); }

}  // namespace Kettlemoor
