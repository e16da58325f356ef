#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the spinning wheel window: the end of its show and hide clips raises events.
class AnimatorHandler_UITurnTable : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UITurnTable)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UITurnTable";

    AnimatorHandler_UITurnTable() = default;

    /// Called by the show clip's end event: raises `UITurnTableAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UITurnTableAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
