#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the extra-chance window: the end of its show and hide clips raises events.
class AnimatorHandler_UIExtraChance : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIExtraChance)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIExtraChance";

    AnimatorHandler_UIExtraChance() = default;

    /// Called by the show clip's end event: raises `UIExtraChanceAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIExtraChanceAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
