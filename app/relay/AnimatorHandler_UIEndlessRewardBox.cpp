/*
 * Links the clips of the endless reward boxes window to the event system: Awake registers one
 * callback for each clip, and these raise UIEndlessRewardBoxAnimeShowEvent and
 * UIEndlessRewardBoxAnimeHideEvent.
 */
#include "app/relay/AnimatorHandler_UIEndlessRewardBox.h"

#include "app/event/UIEndlessRewardBoxAnimeHideEvent.h"
#include "app/event/UIEndlessRewardBoxAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIEndlessRewardBox, engine::MonoBehaviour)

void AnimatorHandler_UIEndlessRewardBox::Awake() {
    // The captured this is not owned, so the callback depends on the component still being alive.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIEndlessRewardBox::OnAnimePanelShowCallback() {
    RaiseAnimeEvent<UIEndlessRewardBoxAnimeShowEvent>();
}
void AnimatorHandler_UIEndlessRewardBox::OnAnimePanelHideCallback() {
    RaiseAnimeEvent<UIEndlessRewardBoxAnimeHideEvent>();
}

}  // namespace Kettlemoor
