/*
 * Turns queued pointer input into enter, exit, down, up, click, drag, drop and scroll calls on UI
 * objects, and keeps the selected object. The Inject functions only append to a queue in UISystem;
 * Process later takes the whole queue and feeds each entry to the state kept for its pointer id.
 * Press records what was hit, Move updates hover and drag from a new raycast, and Release settles
 * between click and drop, using the raycast that Move left behind. Handlers may destroy objects or
 * disable this component, so targets are held as Ref and fetched again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(EventSystem, UIBehaviour,
                             MakeField<EventSystem>("pixelDragThreshold", &EventSystem::pixelDragThreshold_),
                             MakeField<EventSystem>("sendNavigationEvents", &EventSystem::sendNavigationEvents_),
                             MakeField<EventSystem>("firstSelectedGameObject", &EventSystem::firstSelected_))

namespace {

constexpr float kDoubleClickTime = 0.3f;

// Walks up from a and returns the first object that is also b or a parent of b, so the result can
// be a or b itself. Objects in separate trees give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        for (Transform* u = b->transform(); u; u = u->parent())
            if (t == u) return t->gameObject();
    return nullptr;
}

// Without a UISystem the input is dropped.
void Queue(UISystem::PointerInput::Kind kind, int id, Vector2 position, Vector2 delta = {}) {
    if (UISystem* ui = UISystem::Get()) ui->pointerQueue.push_back({kind, id, position, delta});
}

}  // namespace

EventSystem::~EventSystem() = default;

// The system enabled earliest is the current one; when it is disabled, the next in the list takes
// over.
EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Get();
    return ui && !ui->eventSystems.empty() ? ui->eventSystems.front() : nullptr;
}

void EventSystem::OnEnable() {
    UIBehaviour::OnEnable();
    if (UISystem* ui = UISystem::Get()) ui->eventSystems.push_back(this);
    // A selection that survived a disable is kept, so the first selected object applies only when
    // nothing is selected.
    if (firstSelected_ && !selected_) SetSelectedGameObject(firstSelected_.Get());
}

void EventSystem::OnDisable() {
    // Runs before the system leaves the list, so handlers told of the release or exit can still
    // find it through current().
    CancelAllPointers();
    if (UISystem* ui = UISystem::Get()) std::erase(ui->eventSystems, this);
    UIBehaviour::OnDisable();
}

// ---------------------------------------------------------------- selection

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Ignores calls made from inside OnSelect or OnDeselect, which would otherwise nest one
    // selection change in another. OnDeselect runs while the old object is still selected,
    // OnSelect once the new one is.
    if (selecting_) return;
    if (go == selected_.Get()) return;
    selecting_ = true;
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

// Only clears the selection; choosing a new one is left to the handlers of the press. Pressing a
// label inside the selected button keeps it, since the nearest select handler above the label is
// that button, while pressing empty space clears it.
void EventSystem::DeselectIfSelectionChanged(GameObject* over, BaseEventData&) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
}

// ---------------------------------------------------------------- injection

void EventSystem::InjectPointerDown(int id, Vector2 p) { Queue(UISystem::PointerInput::Kind::Down, id, p); }
void EventSystem::InjectPointerMove(int id, Vector2 p) { Queue(UISystem::PointerInput::Kind::Move, id, p); }
void EventSystem::InjectPointerUp(int id, Vector2 p) { Queue(UISystem::PointerInput::Kind::Up, id, p); }
void EventSystem::InjectScroll(Vector2 p, Vector2 delta) {
    Queue(UISystem::PointerInput::Kind::Scroll, kMousePointerId, p, delta);
}

void EventSystem::SetReadsEngineInput(bool on) {
    if (UISystem* ui = UISystem::Get()) ui->readsEngineInput = on;
}

bool EventSystem::readsEngineInput() {
    UISystem* ui = UISystem::Get();
    return ui && ui->readsEngineInput;
}

void EventSystem::Process() {
    UISystem* ui = UISystem::Get();
    if (!ui || ui->pointerQueue.empty()) return;
    Canvas::UpdateRootCanvases();
    std::vector<UISystem::PointerInput> batch;
    // Swapping empties the shared queue first, so input injected by a handler waits for the next
    // Process and cannot disturb this loop.
    batch.swap(ui->pointerQueue);
    Ref<EventSystem> self(this);
    for (const auto& in : batch) {
        // A handler of the previous entry may have destroyed or disabled this system; the rest of
        // the batch is then discarded.
        if (!self || !isActiveAndEnabled()) return;
        Pointer& p = Get(in.pointerId);
        switch (in.kind) {
            case UISystem::PointerInput::Kind::Down:
                if (p.down) Release(p);  // a lost release: end the old press first
                // Set after the old press has ended, so its handlers still see their last
                // position. Move is not used, so the jump to a new touch point does not count as
                // movement.
                p.data.position = in.position;
                Press(p);
                break;
            case UISystem::PointerInput::Kind::Move:
                Move(p, in.position);
                break;
            case UISystem::PointerInput::Kind::Up:
                if (!p.down) break;
                // Brings hover, raycast and drag up to the release point, which Release relies on.
                // A handler called here may disable the system, which already releases the
                // pointer, hence the second check of down.
                Move(p, in.position);
                if (p.down) Release(p);
                break;
            case UISystem::PointerInput::Kind::Scroll: {
                Move(p, in.position);
                p.data.scrollDelta = in.delta;
                GameObject* over = p.data.pointerCurrentRaycast.gameObject.Get();
                PointerEventData& data = p.data;
                ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
                // Cleared so that later events of this pointer do not carry an old wheel movement.
                p.data.scrollDelta = {};
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- pointer processing

EventSystem::Pointer& EventSystem::Get(int id) {
    auto it = pointers_.find(id);
    if (it != pointers_.end()) return it->second;
    Pointer& p = pointers_[id];
    p.data.pointerId = id;
    return p;
}

PointerEventData* EventSystem::GetPointerEventData(int id) {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    const std::vector<Canvas*> canvases = Canvas::SortedCanvases();
    // Goes from the last sorted canvas to the first, because Raycast takes the front result as the
    // object under the pointer.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) (*it)->Raycast(eventData.position, results);
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<float>(i);
}

// Answers from the last processed input; entries still in the queue do not count.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerEnter.Get() != nullptr;
}

void EventSystem::Raycast(Pointer& p) {
    RaycastAll(p.data, raycastBuffer_);
    p.data.pointerCurrentRaycast = raycastBuffer_.empty() ? RaycastResult{} : raycastBuffer_.front();
}

// Only the part of the hierarchy that changes is notified. Going from Panel/A to Panel/B exits A
// and enters B, while Panel, the common parent, hears nothing. A null target exits everything
// hovered.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    auto exit = [&data](GameObject* go) {
        ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    };
    auto enter = [&data](GameObject* go) {
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    };
    // Also taken when the old target has been destroyed: its parents can no longer be reached
    // through it, so the hovered list is used to exit them.
    if (!newEnter || !data.pointerEnter) {
        const auto hovered = data.hovered;
        for (const auto& h : hovered) exit(h.Get());
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    if (GameObject* old = data.pointerEnter.Get()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (common && common->transform() == t) break;
            exit(t->gameObject());
            std::erase_if(data.hovered, [t](const Ref<GameObject>& g) { return g.Get() == t->gameObject(); });
        }
    }
    data.pointerEnter = newEnter;
    // Collected before any handler runs, since OnPointerEnter may reparent or destroy objects;
    // those destroyed meanwhile are skipped.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent())
        chain.emplace_back(t->gameObject());
    for (const auto& g : chain) {
        if (!g) continue;
        enter(g.Get());
        data.hovered.push_back(g);
    }
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& data = p.data;
    p.down = true;
    Raycast(p);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, data);
    if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // If nothing takes the down event, the nearest click handler counts as pressed, so an object
    // that handles only clicks can still be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress.Get()) {
        // Counts quick presses on the same object, timed from press to press: presses at 1.0, 1.2
        // and 1.4 s give 1, 2 and 3, and another at 2.0 s starts again at 1.
        data.clickCount = now - data.clickTime < kDoubleClickTime ? data.clickCount + 1 : 1;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    if (data.pointerPress.Get() != pressed) {
        data.lastPress = data.pointerPress;
        data.pointerPress = pressed;
    }
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Runs after useDragThreshold was set to true, so the handler can switch it off and let the
    // drag start with the first movement.
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(Pointer& p, Vector2 position) {
    PointerEventData& data = p.data;
    data.delta = position - data.position;
    data.position = position;
    Raycast(p);
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    if (p.down) Drag(p);
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& data = p.data;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Compares squared lengths, measured from the press point and not from the last move. With
        // a threshold of 10, an offset of (6, 8) gives 100 and starts the drag, while (6, 7) gives
        // 85 and does not.
        const bool start =
            !data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!start) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        data.eligibleForClick = false;
    }
    // When the drag belongs to another object than the press, as with a button inside a scroll
    // view, the pressed object gets its up event now. Clearing pointerPress keeps Release from
    // sending it a second one.
    if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* d = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& p) {
    PointerEventData& data = p.data;
    // Cleared before any handler runs, so a handler that disables the system does not cause a
    // second release.
    p.down = false;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* press = data.pointerPress.Get();
    // A click needs the pressed object to be the nearest click handler under the release point as
    // well, and no drag to have begun. Otherwise a running drag is offered as a drop.
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    if (data.pointerPress) {
        data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
    }
    data.rawPointerPress = nullptr;
    // Sent after the drop and with dragging still true; the drag state is reset only afterwards.
    if (GameObject* d = data.pointerDrag.Get(); d && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A finger leaves the screen; the mouse stays where it is.
    if (data.pointerId != kMousePointerId) HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::CancelAllPointers() {
    for (auto& [id, p] : pointers_) {
        if (p.down) Release(p);
        // Ends the hover of the mouse too, which Release leaves in place; for a touch just
        // released there is nothing left to exit.
        HandlePointerExitAndEnter(p.data, nullptr);
    }
}

}  // namespace engine
