#pragma once

#include "engine/Component.h"

namespace Kettlemoor {

/// Beside the animator of the loading window, which reports only its show: the end of its show clip raises an event.
class AnimatorHandler_UILoading : public engine::MonoBehaviour {
    KM_COMPONENT(AnimatorHandler_UILoading)
    static constexpr const char* TypeFullName = "Kettlemoor.AnimatorHandler_UILoading";

    AnimatorHandler_UILoading() = default;

    /// Called by the show clip's end event: raises `UILoadingAnimeShowEvent`.
    void OnAnimePanelShowCallback();

protected:
    /// Registers the clip-event handlers by their names.
    void Awake() override;
};

}  // namespace Kettlemoor
