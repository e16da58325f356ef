#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the level-start dialog (`UILevelSelected`): the end of its show and hide clips raises events.
class AnimatorHandler_UILevelSelect : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UILevelSelect)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UILevelSelect";

    AnimatorHandler_UILevelSelect() = default;

    /// Called by the show clip's end event: raises `UILevelSelectedAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UILevelSelectedAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
