#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the reward popup: the end of its show and hide clips raises events.
class AnimatorHandler_UIGetReward : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIGetReward)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIGetReward";

    AnimatorHandler_UIGetReward() = default;

    /// Called by the show clip's end event: raises `UIGetRewardAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIGetRewardAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
