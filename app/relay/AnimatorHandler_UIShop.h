#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the shop window: the end of its show and hide clips raises events.
class AnimatorHandler_UIShop : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIShop)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIShop";

    AnimatorHandler_UIShop() = default;

    /// Called by the show clip's end event: raises `UIShopAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIShopAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
