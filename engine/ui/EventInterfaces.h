#pragma once
// Handler interfaces a component implements to receive pointer events from the event system, and
// the helpers that deliver them.
//
// Delivery looks for handlers on the target object and then up its parents: the first object with
// at least one enabled, active component implementing the interface receives the event (on every
// such component of it). A component can decline some events by also implementing IEventFilter.

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

/// The kinds of events, for IEventFilter.
enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Other
};

/// Lets a handler decline some events (a scroll view that ignores drags still takes the wheel).
struct IEventFilter {
    virtual ~IEventFilter() = default;
    virtual bool AcceptsEvent(EventKind kind) const = 0;
};

namespace ExecuteEvents {

template <class Handler>
constexpr EventKind KindOf() {
    return EventKind::Other;
}
template <>
constexpr EventKind KindOf<IPointerEnterHandler>() {
    return EventKind::PointerEnter;
}
template <>
constexpr EventKind KindOf<IPointerExitHandler>() {
    return EventKind::PointerExit;
}
template <>
constexpr EventKind KindOf<IPointerDownHandler>() {
    return EventKind::PointerDown;
}
template <>
constexpr EventKind KindOf<IPointerUpHandler>() {
    return EventKind::PointerUp;
}
template <>
constexpr EventKind KindOf<IPointerClickHandler>() {
    return EventKind::PointerClick;
}
template <>
constexpr EventKind KindOf<IInitializePotentialDragHandler>() {
    return EventKind::InitializePotentialDrag;
}
template <>
constexpr EventKind KindOf<IBeginDragHandler>() {
    return EventKind::BeginDrag;
}
template <>
constexpr EventKind KindOf<IDragHandler>() {
    return EventKind::Drag;
}
template <>
constexpr EventKind KindOf<IEndDragHandler>() {
    return EventKind::EndDrag;
}
template <>
constexpr EventKind KindOf<IDropHandler>() {
    return EventKind::Drop;
}
template <>
constexpr EventKind KindOf<IScrollHandler>() {
    return EventKind::Scroll;
}

/// The component as a handler of this kind, when it is one, enabled, active and accepting.
template <class Handler>
Handler* AsHandler(Component* c) {
    auto* h = dynamic_cast<Handler*>(c);
    if (!h) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) return nullptr;
    if (auto* f = dynamic_cast<IEventFilter*>(c); f && !f->AcceptsEvent(KindOf<Handler>())) return nullptr;
    return h;
}

/// True when the object has a handler of this kind.
template <class Handler>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (AsHandler<Handler>(c.get())) return true;
    return false;
}

/// The object itself or its nearest parent that handles this kind; null when none does.
template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
    return nullptr;
}

/// Calls `fn(handler)` on every handler of the kind on the object; true when there was one.
template <class Handler, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    // Handlers may add or remove components: collect first, and skip those destroyed meanwhile.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (AsHandler<Handler>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& t : targets)
        if (Component* c = t.Get())
            if (Handler* h = AsHandler<Handler>(c)) fn(*h);
    return !targets.empty();
}

/// Delivers to the first handler found from `root` upwards; returns the object that took it.
template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* root, Fn&& fn) {
    GameObject* target = GetEventHandler<Handler>(root);
    if (target) Execute<Handler>(target, fn);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
