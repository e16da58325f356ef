/*
 * Raises UIGameWinAnimeShowEvent or UIGameWinAnimeHideEvent as the win window's show or hide clip
 * ends, from callbacks registered in Awake.
 */
#include "app/relay/AnimatorHandler_UIGameWin.h"

#include "app/event/UIGameWinAnimeHideEvent.h"
#include "app/event/UIGameWinAnimeShowEvent.h"
#include "app/relay/RelaySupport.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(AnimatorHandler_UIGameWin, engine::MonoBehaviour)

void AnimatorHandler_UIGameWin::Awake() {
    // The lambda refers to this component without owning it, so it is valid only during the
    // component's life.
    RegisterShowCallback(this, [this] { OnAnimePanelShowCallback(); });
    RegisterHideCallback(this, [this] { OnAnimePanelHideCallback(); });
}

void AnimatorHandler_UIGameWin::OnAnimePanelShowCallback() { RaiseAnimeEvent<UIGameWinAnimeShowEvent>(); }
void AnimatorHandler_UIGameWin::OnAnimePanelHideCallback() { RaiseAnimeEvent<UIGameWinAnimeHideEvent>(); }

}  // namespace Kettlemoor
