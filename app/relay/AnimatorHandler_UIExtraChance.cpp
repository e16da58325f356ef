/*
 * Announces the end of the extra-chance window's show and hide clips with
 * UIExtraChanceAnimeShowEvent and UIExtraChanceAnimeHideEvent, after Awake has registered the
 * callbacks.
 */
#include "app/relay/AnimatorHandler_UIExtraChance.h"

#include "app/event/UIExtraChanceAnimeHideEvent.h"
#include "app/event/UIExtraChanceAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIExtraChance, engine::MonoBehaviour)

void AnimatorHandler_UIExtraChance::Awake() {
    // The lambda keeps only a raw this and must not outlive the component.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIExtraChance::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIExtraChanceAnimeShowEvent>(); }
void AnimatorHandler_UIExtraChance::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIExtraChanceAnimeHideEvent>(); }

}  // namespace Kettlemoor
