#pragma once
// What the animation-event relays share: the two clip-event names and raising an event with no payload.

#include <functional>

#include "engine/anim/Animator.h"
#include "framework/event/EventManager.h"

namespace Kettlemoor {

/// The clip-event names the window animations call; fixed, the clips name them as data.
inline constexpr const char* kAnimeShowCallback = "OnAnimePanelShowCallback";
inline constexpr const char* kAnimeHideCallback = "OnAnimePanelHideCallback";

inline void RegisterShowCallback(engine::Component* relay, std::function<void()> handler) {
    engine::AnimationEvents::Register(relay, kAnimeShowCallback, std::move(handler));
}
inline void RegisterHideCallback(engine::Component* relay, std::function<void()> handler) {
    engine::AnimationEvents::Register(relay, kAnimeHideCallback, std::move(handler));
}

/// Raises E to the listeners of the moment, with no payload.
template <class E>
void RaiseAnimeEvent() {
    EventManager::Instance()->TriggerEvent<E>()->Trigger();
}

}  // namespace Kettlemoor
