#pragma once
// The UI toolkit's per-engine state: live canvases, the layout rebuild queue, the canvas elements
// called back around a rebuild, the event systems, and the frame hooks that run them.
//
// Frame hooks (registered on first use):
//   Input  when readsEngineInput is on (EventSystem::SetReadsEngineInput), this frame's touches
//          (Began/Moved/Ended as down/move/up of their finger id), mouse moves, left button (pointer
//          -1, unless the mouse already acts as finger 0) and wheel are read from Input; then the
//          current event system processes those and the events injected since the last frame
//   Draw   Canvas::ForceUpdateCanvases: root canvas sizes, pre-layout callbacks, layout rebuild of
//          everything marked, post-layout callbacks. A renderer calls ForceUpdateCanvases itself first
//          when its own draw hook may run before this one; a second call in a frame finds nothing to do.
//
// `version()` changes whenever anything the UI caches depends on changes: the hierarchy under a
// rectangle transform, activation, or a UI behaviour being enabled, disabled, added or destroyed.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Canvas;
class Component;
class EventSystem;
class HoleCut;
class RectTransform;
struct ICanvasElement;

class UISystem : public EngineSubsystem {
public:
    /// The running engine's UI state (hooks registered on first use); null without an engine.
    static UISystem* Get() {
        Engine* e = Engine::Current();
        if (!e) return nullptr;
        UISystem& s = e->GetSubsystem<UISystem>();
        if (!s.attached_) s.Attach(*e);
        return &s;
    }
    /// Bumps the version of the running engine's UI state (nothing without an engine).
    static void Changed() {
        if (UISystem* s = Get()) ++s->version_;
    }

    uint64_t version() const { return version_; }
    const uint64_t* versionPointer() const { return &version_; }

    // --- canvases (enabled and active), in no particular order
    std::vector<Canvas*> canvases;
    /// The root placement's copy of `canvases`, kept between frames.
    std::vector<Canvas*> placementScratch;

    // --- layout
    std::vector<Ref<RectTransform>> layoutQueue;
    bool rebuildingLayout = false;
    struct ElementEntry {
        Ref<Component> owner;
        ICanvasElement* element;
    };
    std::vector<ElementEntry> layoutElements;

    // --- holes cut out of mask graphics (enabled HoleCuts)
    std::vector<HoleCut*> holes;

    // --- event systems (enabled), the current one first in line
    std::vector<EventSystem*> eventSystems;

    /// Pointer events injected since the last Input step.
    struct PointerInput {
        enum class Kind { Down, Move, Up, Scroll } kind;
        int pointerId;
        Vector2 position;
        Vector2 delta;
    };
    std::vector<PointerInput> pointerQueue;
    /// Pointers come from engine Input as well as from injection (off: injection only).
    bool readsEngineInput = false;

private:
    void Attach(Engine& engine);
    /// Turns this frame's touches, mouse and wheel from Input into pointer events.
    void ReadInput();
    bool attached_ = false;
    std::shared_ptr<char> token_ = std::make_shared<char>(0);  // lets the Input listener outlive us safely
    bool mouseSeen_ = false;
    Vector2 lastMouse_;
    uint64_t version_ = 1;
};

}  // namespace engine
