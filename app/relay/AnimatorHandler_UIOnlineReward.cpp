/*
 * Announces the end of the online reward window's show and hide clips: Awake registers one handler
 * for each, and each handler triggers a separate event type.
 */
#include "app/relay/AnimatorHandler_UIOnlineReward.h"

#include "app/event/UIOnlineRewardAnimeHideEvent.h"
#include "app/event/UIOnlineRewardAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIOnlineReward, engine::MonoBehaviour)

void AnimatorHandler_UIOnlineReward::Awake() {
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

// The event has no payload, so its type alone tells listeners what ended.
void AnimatorHandler_UIOnlineReward::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIOnlineRewardAnimeShowEvent>(); }
void AnimatorHandler_UIOnlineReward::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIOnlineRewardAnimeHideEvent>(); }

}  // namespace Kettlemoor
