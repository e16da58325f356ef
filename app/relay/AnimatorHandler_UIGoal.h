#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the goal window: the end of its show and hide clips raises events.
class AnimatorHandler_UIGoal : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIGoal)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIGoal";

    AnimatorHandler_UIGoal() = default;

    /// Called by the show clip's end event: raises `UIGoalAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIGoalAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
