#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the endless reward boxes window: the end of its show and hide clips raises events.
class AnimatorHandler_UIEndlessRewardBox : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIEndlessRewardBox)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIEndlessRewardBox";

    AnimatorHandler_UIEndlessRewardBox() = default;

    /// Called by the show clip's end event: raises `UIEndlessRewardBoxAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIEndlessRewardBoxAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
