#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the goal-end window: the end of its show and hide clips raises events.
class AnimatorHandler_UIGoalEnd : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIGoalEnd)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIGoalEnd";

    AnimatorHandler_UIGoalEnd() = default;

    /// Called by the show clip's end event: raises `UIGoalEndAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIGoalEndAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
