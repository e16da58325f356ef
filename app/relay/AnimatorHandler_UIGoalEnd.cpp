/*
 * Turns the end of the goal-end window's clips into events: Awake binds the two clip-event names
 * to this component's callbacks, and each callback triggers its event type for the current
 * listeners.
 */
#include "app/relay/AnimatorHandler_UIGoalEnd.h"

#include "app/event/UIGoalEndAnimeHideEvent.h"
#include "app/event/UIGoalEndAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIGoalEnd, engine::MonoBehaviour)

void AnimatorHandler_UIGoalEnd::Awake() {
    // Clip events reach this component only through this registration.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIGoalEnd::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIGoalEndAnimeShowEvent>(); }
void AnimatorHandler_UIGoalEnd::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIGoalEndAnimeHideEvent>(); }

}  // namespace Kettlemoor
