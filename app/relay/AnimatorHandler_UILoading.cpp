/*
 * Reports the end of the loading window's show clip as an event, through the one handler that
 * Awake registers; no hide handler is bound here.
 */
#include "app/relay/AnimatorHandler_UILoading.h"

#include "app/event/UILoadingAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UILoading, engine::MonoBehaviour)

void AnimatorHandler_UILoading::Awake() {
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
}

void AnimatorHandler_UILoading::OnAnimePanelShowCallback() { RaiseAnimeEvent<UILoadingAnimeShowEvent>(); }

}  // namespace Kettlemoor
