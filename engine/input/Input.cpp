/*
 * Turns a queue of injected events into the per-frame state that the static getters read. The
 * Inject methods append to `pending` through Queue, which also registers ProcessFrame on the
 * running engine. ProcessFrame ages last frame's state, applies the queued events, puts back those
 * that must wait, then calls the frame listeners. Everything works on one shared InputState
 * without locking, so injecting, reading and stepping belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/EngineHookSlot.h"

namespace engine {

namespace {

enum class EventKind { Touch, MouseMove, MouseButton, MouseScroll, Key };

// One struct serves every kind of event: `position` carries the scroll delta for MouseScroll,
// `phase` is read just for Touch, and `down` just for buttons and keys.
struct InputEvent {
    EventKind kind;
    int id = 0;  // finger id, button or key
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vector2 position;
};

constexpr int kMouseButtons = 3;
// Sized so that a KeyCode indexes the arrays directly; slot 0 belongs to KeyCode::None, which
// ValidKey rejects.
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct InputState {
    std::vector<Touch> touches;
    std::vector<InputEvent> pending;

    Vector2 mouse;
    Vector2 mousePrevious;
    Vector2 scroll;
    std::array<bool, kMouseButtons> button{}, buttonDown{}, buttonUp{};
    std::array<bool, kKeys> key{}, keyDown{}, keyUp{};

    // Mouse-as-touch bookkeeping, as seen at injection time.
    bool mouseTouchHeld = false;

    struct Listener {
        const void* key;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners;
    std::unordered_set<std::string> unknownAxes;
    EngineHookSlot hook;
};

// Built on first use and kept until the process exits, so the state outlives a single engine and
// EnsureAttached has to drop held input when a new one appears.
InputState& State() {
    static InputState state;
    return state;
}

int ItemKey(const InputEvent& e) {
    // One changing item per event: fingers, buttons and keys never share a key.
    switch (e.kind) {
        case EventKind::Touch:
            // The factor 4 leaves room for an offset per kind: finger 1 gives 4, button 1 gives 5
            // and the key with value 1 gives 6.
            return e.id * 4;
        case EventKind::MouseButton:
            return e.id * 4 + 1;
        case EventKind::Key:
            return e.id * 4 + 2;
        default:
            // Mouse moves and scrolls may happen many times in a frame; a negative key keeps them
            // out of the blocked check.
            return -1;
    }
}

Touch* FindTouch(InputState& s, int fingerId) {
    for (Touch& t : s.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Queue(InputEvent e) {
    // With no engine running this does nothing, and the event waits in `pending` until a later
    // call attaches the step.
    Input::EnsureAttached();
    State().pending.push_back(e);
}

}  // namespace

// ---------------------------------------------------------------- reading

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range (touchCount " +
                   std::to_string(t.size()) + ")");
        // The default touch reads as finger 0 in phase Began, so callers should check the index
        // against touchCount first.
        return Touch{};
    }
    return t[static_cast<size_t>(index)];
}

// This is the live list, which the next input step or Reset changes; copy it to keep it across
// callbacks.
const std::vector<Touch>& Input::touches() { return State().touches; }

Vector3 Input::mousePosition() { return {State().mouse.x, State().mouse.y, 0.0f}; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

static bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && State().button[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && State().buttonDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && State().buttonUp[static_cast<size_t>(b)]; }

static size_t KeyIndex(KeyCode k) { return static_cast<size_t>(k); }
// Relies on None being the first enumerator and Count the last. The getters and InjectKey check
// this before a key is used as an index.
static bool ValidKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
bool Input::GetKey(KeyCode k) { return ValidKey(k) && State().key[KeyIndex(k)]; }
bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && State().keyDown[KeyIndex(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && State().keyUp[KeyIndex(k)]; }

bool Input::anyKey() {
    const auto& s = State();
    return std::any_of(s.key.begin(), s.key.end(), [](bool b) { return b; }) ||
           std::any_of(s.button.begin(), s.button.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    const auto& s = State();
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.buttonDown.begin(), s.buttonDown.end(), [](bool b) { return b; });
}

float Input::GetAxis(const std::string& axisName) {
    auto pair = [](KeyCode pos1, KeyCode pos2, KeyCode neg1, KeyCode neg2) {
        // Two keys for the same direction count once and opposite directions cancel: D with
        // RightArrow gives 1, D with A gives 0.
        float v = 0;
        if (GetKey(pos1) || GetKey(pos2)) v += 1;
        if (GetKey(neg1) || GetKey(neg2)) v -= 1;
        return v;
    };
    const InputState& s = State();
    if (axisName == "Horizontal") return pair(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
    if (axisName == "Vertical") return pair(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
    // A mouse that went from x = 120 to x = 150 in this frame reads 3.
    if (axisName == "Mouse X") return (s.mouse.x - s.mousePrevious.x) * 0.1f;
    if (axisName == "Mouse Y") return (s.mouse.y - s.mousePrevious.y) * 0.1f;
    if (axisName == "Mouse ScrollWheel") return s.scroll.y;
    // insert reports true just the first time a name is added, so code polling a wrong axis every
    // frame logs one error.
    if (State().unknownAxes.insert(axisName).second) Log::Error("Input axis " + axisName + " is not set up");
    return 0;
}

// ---------------------------------------------------------------- injection

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Queue({EventKind::Touch, fingerId, phase, false, position});
}

void Input::InjectMouseMove(Vector2 position) {
    InputState& s = State();
    Queue({EventKind::MouseMove, 0, TouchPhase::Moved, false, position});
    // Queued after the mouse move with the same position. If the press is still waiting for the
    // same step, the touch move is held back a frame while the mouse itself moves at once.
    if (mouseAsTouch_ && s.mouseTouchHeld) Queue({EventKind::Touch, 0, TouchPhase::Moved, false, position});
}

void Input::InjectMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    InputState& s = State();
    Queue({EventKind::MouseButton, button, TouchPhase::Began, down, {}});
    // Comparing with mouseTouchHeld drops repeats, so a second press without a release starts no
    // second touch.
    if (mouseAsTouch_ && button == 0 && down != s.mouseTouchHeld) {
        // The touch lands where the mouse will be once the queued moves are applied.
        Vector2 at = s.mouse;
        // The last queued move wins: with the mouse at (0, 0) and a move to (40, 20) pending, the
        // touch lands at (40, 20).
        for (const InputEvent& e : s.pending)
            if (e.kind == EventKind::MouseMove) at = e.position;
        // Updated at injection, not in the input step, so that moves and releases injected before
        // the next step already see the touch as held.
        s.mouseTouchHeld = down;
        Queue({EventKind::Touch, 0, down ? TouchPhase::Began : TouchPhase::Ended, false, at});
    }
}

void Input::InjectMouseScroll(Vector2 delta) { Queue({EventKind::MouseScroll, 0, TouchPhase::Moved, false, delta}); }

void Input::InjectKey(KeyCode key, bool down) {
    if (!ValidKey(key)) return;
    Queue({EventKind::Key, static_cast<int>(key), TouchPhase::Began, down, {}});
}

void Input::Reset() {
    // Frame listeners, the engine hook and the mouse-as-touch setting are left as they are.
    InputState& s = State();
    s.touches.clear();
    s.pending.clear();
    s.mouse = s.mousePrevious = s.scroll = Vector2{};
    s.button.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.key.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.mouseTouchHeld = false;
}

void Input::AddFrameListener(const void* key, std::function<void()> listener) {
    // Adding under a key already in use replaces the old listener, and the new one runs last.
    RemoveFrameListener(key);
    State().listeners.push_back({key, std::move(listener)});
    EnsureAttached();
}

void Input::RemoveFrameListener(const void* key) {
    auto& l = State().listeners;
    for (auto& entry : l)
        if (entry.key == key) entry.fn = nullptr;  // emptied now, dropped after the current walk
}

void Input::EnsureAttached() {
    InputState& s = State();
    if (s.hook.Attach(FramePhase::Input, [] { ProcessFrame(); })) {
        // A new engine: nothing held from the previous run is meaningful any more. Pending events
        // and listeners were made for this engine (they are what attached it), so they stay.
        s.touches.clear();
        s.button.fill(false);
        s.key.fill(false);
    }
}

// ---------------------------------------------------------------- the input step

void Input::ProcessFrame() {
    InputState& s = State();
    const float dt = Time::unscaledDeltaTime();

    // Last frame's departed fingers leave; the others hold still until an event says otherwise.
    s.touches.erase(
        std::remove_if(s.touches.begin(), s.touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        s.touches.end());
    // Must follow the erase above: marking a departed finger Stationary first would keep it in the
    // list.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{};
        t.deltaTime += dt;
    }
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    // Taken before the events are applied, so the mouse axes measure the movement of the whole
    // frame.
    s.mousePrevious = s.mouse;
    s.scroll = Vector2{};

    std::vector<InputEvent> events;
    // Swapping leaves `pending` empty, so events deferred below go to the next frame and the list
    // being walked does not change.
    events.swap(s.pending);
    std::vector<int> changed;  // items that changed state in this frame
    std::vector<int> blocked;  // items whose remaining events wait for the next frame
    auto has = [](const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); };

    for (const InputEvent& e : events) {
        const int item = ItemKey(e);
        // Once one event of an item is deferred, its later ones must follow to keep their order.
        // Press, release, press injected before one step come out as a press, a release and a
        // press over three frames.
        if (item >= 0 && has(blocked, item)) {
            s.pending.push_back(e);
            continue;
        }
        switch (e.kind) {
            case EventKind::MouseMove:
                // Several moves in one frame collapse to the last position.
                s.mouse = e.position;
                break;
            case EventKind::MouseScroll:
                // Scrolls add up: two deltas of 1 read as 2 in this frame.
                s.scroll = s.scroll + e.position;
                break;
            case EventKind::MouseButton: {
                const auto b = static_cast<size_t>(e.id);
                // A repeat of the current state sets no down or up flag and does not use up the
                // button's one change for the frame.
                if (s.button[b] == e.down) break;  // no change
                if (has(changed, item)) {
                    blocked.push_back(item);
                    s.pending.push_back(e);
                    break;
                }
                s.button[b] = e.down;
                (e.down ? s.buttonDown : s.buttonUp)[b] = true;
                changed.push_back(item);
                break;
            }
            case EventKind::Key: {
                const auto k = static_cast<size_t>(e.id);
                // Key repeats from a held key end here, so GetKeyDown is true just in the frame of
                // the press.
                if (s.key[k] == e.down) break;
                if (has(changed, item)) {
                    blocked.push_back(item);
                    s.pending.push_back(e);
                    break;
                }
                s.key[k] = e.down;
                (e.down ? s.keyDown : s.keyUp)[k] = true;
                changed.push_back(item);
                break;
            }
            case EventKind::Touch: {
                Touch* t = FindTouch(s, e.id);
                const bool isMove = e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary;
                if (!t) {
                    if (e.phase != TouchPhase::Began) break;  // a finger that never landed
                    Touch nt;
                    nt.fingerId = e.id;
                    nt.position = nt.rawPosition = e.position;
                    nt.phase = TouchPhase::Began;
                    s.touches.push_back(nt);
                    changed.push_back(item);
                    break;
                }
                // False for a finger that has held still so far in this frame, even if it was
                // already down.
                const bool changedNow = has(changed, item);
                if (isMove || e.phase == TouchPhase::Began) {
                    // Moves merge within a frame; a move right after landing shows in the next frame.
                    if (changedNow && t->phase != TouchPhase::Moved) {
                        blocked.push_back(item);
                        s.pending.push_back(e);
                        break;
                    }
                    // Measured from the last applied position and then added up: moves from x = 0
                    // to 3 and on to 5 give 3 + 2 = 5.
                    const Vector2 delta = e.position - t->position;
                    // A move to the same spot leaves the finger Stationary and unchanged, so a
                    // release later in the queue can still take effect in this frame.
                    if (delta.x == 0 && delta.y == 0) break;
                    t->deltaPosition = t->deltaPosition + delta;
                    t->position = e.position;
                    t->phase = TouchPhase::Moved;
                    t->deltaTime = dt;
                    if (!changedNow) changed.push_back(item);
                    break;
                }
                // Ended or Canceled.
                if (changedNow) {
                    blocked.push_back(item);
                    s.pending.push_back(e);
                    break;
                }
                // Assigned rather than added, because a finger reaching this point has not moved
                // in this frame and its delta is still zero.
                t->deltaPosition = e.position - t->position;
                t->position = e.position;
                t->phase = e.phase;
                t->deltaTime = dt;
                changed.push_back(item);
                break;
            }
        }
    }

    // Walks by index and reads the size again each time, because a listener may append and
    // reallocate the vector. One added during the walk still runs in this frame.
    for (size_t i = 0; i < s.listeners.size(); ++i) {
        // The copy also keeps the closure alive if the listener removes itself while running.
        auto fn = s.listeners[i].fn;  // a listener may add or remove listeners
        if (fn) fn();
    }
    // Removed entries are erased here, after the walk, so that indexes do not shift and no
    // listener is skipped.
    s.listeners.erase(std::remove_if(s.listeners.begin(), s.listeners.end(), [](const auto& l) { return !l.fn; }),
                      s.listeners.end());
}

}  // namespace engine
