#pragma once
// Touches, mouse, keys and axes, as the frame loop sees them.
//
// Nothing reads a device here: the desktop's event pump and the tests inject what happened, and
// the input step at the start of each frame (FramePhase::Input) turns the injected events into this
// frame's state. One finger, key or button changes at most once per frame; a second change
// injected before the same frame (a press and a release between two ticks) waits for the next one,
// so a quick tap is still seen as Began in one frame and Ended in the next.
//
// Touch phases: Began in the frame the finger lands, Moved in a frame it moved, Stationary in a
// frame it held still, Ended or Canceled in the frame it left; the touch is gone one frame later.
// With mouse-as-touch on (the desktop's choice), the left mouse button drives finger 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in this frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    Vector2 rawPosition;    // where it landed
    float deltaTime = 0;    // seconds since its previous change
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

/// The keys the game and its tools read.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    PageUp,
    PageDown,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Plus,
    Minus,
    Equals,
    BackQuote,
    Count
};

class Input {
public:
    // --- touches
    static int touchCount();
    /// The i-th touch of this frame; an index out of range logs an error and gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled() { return true; }

    // --- mouse (button 0 left, 1 right, 2 middle)
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // --- keys
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    /// "Horizontal" and "Vertical" (arrows and WASD, -1..1), "Mouse X" and "Mouse Y" (mouse movement
    /// this frame, 0.1 per pixel), "Mouse ScrollWheel". An unknown axis logs an error once and reads 0.
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName) { return GetAxis(axisName); }

    // --- injection (tests and the desktop's event pump); applied at the next input step
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectMouseScroll(Vector2 delta);
    static void InjectKey(KeyCode key, bool down);
    /// The left mouse button acts as finger 0 (the desktop turns this on).
    static void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
    static bool mouseAsTouch() { return mouseAsTouch_; }

    /// Forgets every touch, key, button and pending event.
    static void Reset();
    /// Runs the input step now (the frame loop does this; exposed for tools that step input alone).
    static void ProcessFrame();
    /// Registers the input step on the running engine if it is not there yet.
    static void EnsureAttached();

    /// Systems that read this frame's input first (the gesture recognisers) run right after the
    /// input step, in the order they were added. `key` identifies the listener for removal.
    static void AddFrameListener(const void* key, std::function<void()> listener);
    static void RemoveFrameListener(const void* key);

private:
    static inline bool mouseAsTouch_ = false;
};

}  // namespace engine
