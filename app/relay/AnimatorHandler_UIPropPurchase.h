#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the prop purchase window: the end of its show and hide clips raises events.
class AnimatorHandler_UIPropPurchase : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UIPropPurchase)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UIPropPurchase";

    AnimatorHandler_UIPropPurchase() = default;

    /// Called by the show clip's end event: raises `UIPropPurchaseAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `UIPropPurchaseAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
