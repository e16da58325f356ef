#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the shop's buy dialog (`PurchaseItem`): the end of its show and hide clips raises events.
class AnimatorHandler_PurchaseItem : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_PurchaseItem)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_PurchaseItem";

    AnimatorHandler_PurchaseItem() = default;

    /// Called by the show clip's end event: raises `PurchaseAnimeShowEvent`.
    void OnAnimePanelShowCallback();
    /// Called by the hide clip's end event: raises `PurchaseAnimeHideEvent`.
    void OnAnimePanelHideCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
