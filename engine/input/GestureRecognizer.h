#pragma once
// Turns this frame's touches into finger gestures: down, move, up, tap and drag.
//
// A tap is a press and release within `tapMaxDuration` seconds that never strayed more than
// `moveThreshold` pixels from where it landed; once a finger strays that far it is a drag (begin,
// then a move for every frame it moves, then an end on release). Each finger is followed on its
// own. The recogniser runs right after the input step, before any Update, while it is enabled and
// its object active; it reports through the callbacks and keeps this frame's gestures in events().
//
// Order for one finger within a frame: FingerDown; FingerMove, then DragBegin or DragMove;
// FingerUp, then Tap or DragEnd.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/Input.h"

namespace engine {

enum class GestureType { FingerDown, FingerMove, FingerUp, Tap, DragBegin, DragMove, DragEnd };

/// One recognised gesture. Positions are screen pixels.
struct Gesture {
    GestureType type = GestureType::FingerDown;
    /// Lowest slot free when the finger landed (0 for the first finger held, 1 for a second...).
    int fingerIndex = 0;
    int fingerId = 0;
    Vector2 position;       // where the finger is now
    Vector2 startPosition;  // where it landed
    Vector2 deltaPosition;  // movement in this frame
    float elapsed = 0;      // seconds since it landed (unscaled)
};

class GestureRecognizer : public MonoBehaviour {
    KM_COMPONENT(GestureRecognizer)

    /// Pixels a finger may stray and still tap; beyond it the finger drags.
    float moveThreshold = 10.0f;
    /// Longest press that still counts as a tap, in seconds.
    float tapMaxDuration = 0.5f;

    using Callback = std::function<void(const Gesture&)>;
    Callback onFingerDown, onFingerMove, onFingerUp, onTap, onDragBegin, onDragMove, onDragEnd;
    /// Every gesture of every kind, after its own callback.
    Callback onGesture;

    /// Gestures recognised in this frame, in order.
    const std::vector<Gesture>& events() const { return events_; }
    /// Fingers being followed now.
    int activeFingerCount() const { return static_cast<int>(fingers_.size()); }

    /// One recognition step over the current touches (the input step calls it).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Finger {
        int fingerId;
        int index;
        Vector2 start;
        double landedAt = 0;  // unscaled time
        float elapsed = 0;
        bool dragging = false;
        bool seen = false;
    };
    bool Emit(GestureType type, const Finger& f, const Touch& t);
    int FreeIndex() const;

    std::vector<Finger> fingers_;
    std::vector<Gesture> events_;
};

}  // namespace engine
