/*
 * Drives the UI through real engine frames. The fixture sets up the screen, sorting layers and an
 * event system, its Make helpers build canvases and widgets on top, and its pointer helpers inject
 * an event and then tick once so that it is delivered before they return. A Recorder attached to
 * an object appends what it receives to the fixture's shared event list, so a test can check both
 * what arrived and in what order. A derived fixture that overrides SetUp must call the base
 * version before it builds anything.
 */
#pragma once
// Building blocks for UI tests: an overlay canvas on a 400 x 800 screen (world units are screen
// pixels), rectangles placed by anchors, and pointer helpers that step the engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

/// Records the pointer events it receives, as "<object>:<event>".
class Recorder : public UIBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler,
                 public IEventFilter {
public:
    // Not owned. While it is null, events are dropped silently, so a recorder added by hand
    // records nothing until this is set.
    std::vector<std::string>* log = nullptr;
    bool drags = true;  // declines drag events when false

    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Add("potential"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnScroll(PointerEventData&) override { Add("scroll"); }
    // With drags off, the four drag kinds are refused, while presses, clicks, hovering and the
    // wheel are still accepted. This lets a test put an object that takes clicks but not drags
    // above one that does.
    bool AcceptsEvent(EventKind kind) const override {
        return drags || (kind != EventKind::InitializePotentialDrag && kind != EventKind::BeginDrag &&
                         kind != EventKind::Drag && kind != EventKind::EndDrag);
    }

private:
    void Add(const char* what) {
        // For example, a press on an object named A is stored as "A:down". The name is read when
        // the event arrives, so renaming the object changes later entries only.
        if (log) log->push_back(gameObject()->name() + ":" + what);
    }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resolution and the sorting layers are static state shared by all tests in the
        // process, so they are set afresh here. The screen size comes first because canvases made
        // later depend on it.
        Screen::SetResolution(400, 800);
        SortingLayers::Reset();
        GameObject* es = GameObject::Create("EventSystem");
        eventSystem = es->AddComponent<EventSystem>();
    }

    Canvas* MakeCanvas(const std::string& name, const std::string& layer = "Default", int order = 0) {
        GameObject* go = GameObject::CreateWithTransform(name, std::make_unique<RectTransform>());
        Canvas* c = go->AddComponent<Canvas>();
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        // Brings the new canvas up to date at once, so a test can place children in it before the
        // first Step.
        Canvas::UpdateRootCanvases();
        return c;
    }

    /// A rectangle with point anchors at `anchor`, pivot in the middle.
    RectTransform* MakeRect(const std::string& name, Component* parent, Vector2 anchoredPosition, Vector2 size,
                            Vector2 anchor = {0.5f, 0.5f}) {
        // The parent may be any component, since only its transform is used, but it must not be
        // null.
        GameObject* go = GameObject::CreateWithTransform(name, std::make_unique<RectTransform>(), parent->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    /// A rectangle stretched over its parent.
    RectTransform* MakeFull(const std::string& name, Component* parent) {
        // Zero size and position survive the anchor change below. With the anchors at the parent's
        // corners, a zero sizeDelta means exactly the parent's size.
        RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0});
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        return rt;
    }

    Image* MakeImage(const std::string& name, Component* parent, Vector2 pos, Vector2 size) {
        return MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }

    Button* MakeButton(const std::string& name, Component* parent, Vector2 pos, Vector2 size, int* clicks) {
        RectTransform* rt = MakeRect(name, parent, pos, size);
        rt->gameObject()->AddComponent<Image>();
        Button* b = rt->gameObject()->AddComponent<Button>();
        // The listener keeps the pointer, not the count, so the counter must live as long as the
        // button can be clicked. Pass null when clicks need no counting.
        if (clicks) b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }

    Recorder* Record(Component* on) {
        auto* r = on->gameObject()->AddComponent<Recorder>();
        // All recorders of a test share one list, which keeps the order of events across objects.
        r->log = &events;
        return r;
    }

    // A fixed time step, so springs and inertia give the same numbers on every run, whatever the
    // machine's speed.
    void Step() { engine.Tick(1.0f / 60); }
    // The id tells pointers apart: the moves and the release of one press must use the same id as
    // its Down.
    void Down(Vector2 p, int id = 0) {
        EventSystem::InjectPointerDown(id, p);
        Step();
    }
    void MoveTo(Vector2 p, int id = 0) {
        EventSystem::InjectPointerMove(id, p);
        Step();
    }
    void Up(Vector2 p, int id = 0) {
        EventSystem::InjectPointerUp(id, p);
        Step();
    }
    // Takes two frames, with the press and the release each handled in its own.
    void Tap(Vector2 p, int id = 0) {
        Down(p, id);
        Up(p, id);
    }

    std::vector<std::string> events;  // before the engine: its shutdown still sends exits
    // Members are destroyed in reverse order of declaration, so the engine goes first and the
    // recorders' pointers to the list stay valid until then.
    Engine engine;
    EventSystem* eventSystem = nullptr;
};

}  // namespace uitest
