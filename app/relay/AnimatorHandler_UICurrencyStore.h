#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the currency store: the end of its show and hide clips raises events.
class AnimatorHandler_UICurrencyStore : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UICurrencyStore)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UICurrencyStore";

    AnimatorHandler_UICurrencyStore() = default;

    /// Called by the show clip's end event: raises `UICurrencyStoreAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UICurrencyStoreAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
