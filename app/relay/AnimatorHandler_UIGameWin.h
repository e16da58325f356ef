#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the win window: the end of its show and hide clips raises events.
class AnimatorHandler_UIGameWin : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIGameWin)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIGameWin";

    AnimatorHandler_UIGameWin() = default;

    /// Called by the show clip's end event: raises `UIGameWinAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIGameWinAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
