#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the online reward window: the end of its show and hide clips raises events.
class AnimatorHandler_UIOnlineReward : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIOnlineReward)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIOnlineReward";

    AnimatorHandler_UIOnlineReward() = default;

    /// Called by the show clip's end event: raises `UIOnlineRewardAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIOnlineRewardAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
