/*
 * Signals the end of the show and hide clips through UIGoalAnimeShowEvent and
 * UIGoalAnimeHideEvent, raised by callbacks that Awake registers.
 */
#include "app/relay/AnimatorHandler_UIGoal.h"

#include "app/event/UIGoalAnimeHideEvent.h"
#include "app/event/UIGoalAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIGoal, engine::MonoBehaviour)

void AnimatorHandler_UIGoal::Awake() {
    // The lambda calls back into this object, which must therefore still exist when the clip ends.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIGoal::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIGoalAnimeShowEvent>(); }
void AnimatorHandler_UIGoal::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIGoalAnimeHideEvent>(); }

}  // namespace Kettlemoor
