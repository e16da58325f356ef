#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the fail window: the end of its show and hide clips raises events.
class AnimatorHandler_UIGameFail : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIGameFail)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIGameFail";

    AnimatorHandler_UIGameFail() = default;

    /// Called by the show clip's end event: raises `UIGameFailAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIGameFailAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
