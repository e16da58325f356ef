/*
 * Lets other code learn that the spinning wheel window has finished showing or hiding: clip events
 * call the handlers bound in Awake, and these trigger the matching event type.
 */
#include "app/relay/AnimatorHandler_UITurnTable.h"

#include "app/event/UITurnTableAnimeHideEvent.h"
#include "app/event/UITurnTableAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UITurnTable, engine::MonoBehaviour)

void AnimatorHandler_UITurnTable::Awake() {
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

// Listeners added after this trigger do not receive it.
void AnimatorHandler_UITurnTable::OnAnimePanelShowCallback() { RaiseAnimeEvent<UITurnTableAnimeShowEvent>(); }
void AnimatorHandler_UITurnTable::OnAnimePanelHideCallback() { RaiseAnimeEvent<UITurnTableAnimeHideEvent>(); }

}  // namespace Kettlemoor
