/*
 * Makes the end of the reward popup's show and hide clips known as UIGetRewardAnimeShowEvent and
 * UIGetRewardAnimeHideEvent, with Awake registering the callback for each.
 */
#include "app/relay/AnimatorHandler_UIGetReward.h"

#include "app/event/UIGetRewardAnimeHideEvent.h"
#include "app/event/UIGetRewardAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIGetReward, engine::MonoBehaviour)

void AnimatorHandler_UIGetReward::Awake() {
    // The bare this in both lambdas ties their use to the component's lifetime.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIGetReward::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIGetRewardAnimeShowEvent>(); }
void AnimatorHandler_UIGetReward::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIGetRewardAnimeHideEvent>(); }

}  // namespace Kettlemoor
