/*
 * Translates the end of the fail window's two clips into UIGameFailAnimeShowEvent and
 * UIGameFailAnimeHideEvent, through callbacks set up in Awake.
 */
#include "app/relay/AnimatorHandler_UIGameFail.h"

#include "app/event/UIGameFailAnimeHideEvent.h"
#include "app/event/UIGameFailAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIGameFail, engine::MonoBehaviour)

void AnimatorHandler_UIGameFail::Awake() {
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

// The template argument alone tells show from hide; the call carries no other data.
void AnimatorHandler_UIGameFail::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIGameFailAnimeShowEvent>(); }
void AnimatorHandler_UIGameFail::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIGameFailAnimeHideEvent>(); }

}  // namespace Kettlemoor
