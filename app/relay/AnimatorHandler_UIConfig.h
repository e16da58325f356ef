#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the in-level pause window: the end of its show and hide clips raises events.
class AnimatorHandler_UIConfig : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIConfig)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIConfig";

    AnimatorHandler_UIConfig() = default;

    /// Called by the show clip's end event: raises `UIConfigAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIConfigAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
