/*
 * Follows touches from frame to frame and turns their phase changes into gestures. While enabled,
 * the component listens to Input, which calls Process after the input step; Process matches
 * touches to fingers_ by finger id and hands each result to Emit, which stores it and runs the
 * callbacks. Callbacks may disable or destroy the component midway, so Process works on copies and
 * stops as soon as Emit returns false.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/TypeRegistry.h"

namespace engine {

KM_REGISTER_COMPONENT(GestureRecognizer, engine::MonoBehaviour, moveThreshold, tapMaxDuration)

void GestureRecognizer::OnEnable() {
    fingers_.clear();
    // The listener holds a Ref rather than a bare pointer, so a call arriving after the object is
    // gone does nothing.
    Input::AddFrameListener(this, [self = Ref<GestureRecognizer>(this)] {
        if (self) self->Process();
    });
}

void GestureRecognizer::OnDisable() {
    Input::RemoveFrameListener(this);
    fingers_.clear();
    events_.clear();
}

// Slots are reused: with 0, 1 and 2 held, lifting finger 1 gives slot 1 to the next finger that
// lands.
int GestureRecognizer::FreeIndex() const {
    for (int i = 0;; ++i) {
        bool used = std::any_of(fingers_.begin(), fingers_.end(), [i](const Finger& f) { return f.index == i; });
        if (!used) return i;
    }
}

bool GestureRecognizer::Emit(GestureType type, const Finger& f, const Touch& t) {
    Gesture g;
    g.type = type;
    g.fingerIndex = f.index;
    g.fingerId = f.fingerId;
    g.position = t.position;
    g.startPosition = f.start;
    g.deltaPosition = t.deltaPosition;
    g.elapsed = f.elapsed;
    events_.push_back(g);
    const Callback* cb = nullptr;
    switch (type) {
        case GestureType::FingerDown:
            cb = &onFingerDown;
            break;
        case GestureType::FingerMove:
            cb = &onFingerMove;
            break;
        case GestureType::FingerUp:
            cb = &onFingerUp;
            break;
        case GestureType::Tap:
            cb = &onTap;
            break;
        case GestureType::DragBegin:
            cb = &onDragBegin;
            break;
        case GestureType::DragMove:
            cb = &onDragMove;
            break;
        case GestureType::DragEnd:
            cb = &onDragEnd;
            break;
    }
    // Taken before the callback, so that self can be tested afterwards before onGesture or another
    // member is read.
    Ref<GestureRecognizer> self(this);
    if (*cb) {
        Callback copy = *cb;  // the callback may replace itself
        copy(g);
    }
    if (self && onGesture && isActiveAndEnabled()) {
        Callback copy = onGesture;
        copy(g);
    }
    // A callback may have disabled or destroyed the recogniser; then this frame's walk stops.
    return self && isActiveAndEnabled();
}

void GestureRecognizer::Process() {
    events_.clear();
    const double now = Time::realtimeAsDouble();
    // A copy, since a callback may call Input::Reset and empty the live list during the walk.
    const std::vector<Touch> touches = Input::touches();
    for (Finger& f : fingers_) f.seen = false;
    auto find = [this](int id) {
        return std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.fingerId == id; });
    };

    for (const Touch& t : touches) {
        auto it = find(t.fingerId);
        if (it == fingers_.end()) {
            if (t.phase != TouchPhase::Began) continue;  // landed before we were listening
            Finger nf{t.fingerId, FreeIndex(), t.position, now};
            nf.seen = true;
            fingers_.push_back(nf);
            if (!Emit(GestureType::FingerDown, nf, t)) return;
            continue;
        }
        it->seen = true;
        it->elapsed = static_cast<float>(now - it->landedAt);
        // The copy also keeps `dragging` as it was before this frame, which tells DragBegin from
        // DragMove below. With a threshold of 10, moves to 6, 12 and 14 pixels from the start give
        // no drag gesture, then DragBegin, then DragMove.
        Finger f = *it;  // callbacks may change the list

        if (t.phase == TouchPhase::Moved) {
            const bool beginsDrag = !f.dragging && Vector2::Distance(t.position, f.start) > moveThreshold;
            // Set on the stored finger before the callbacks run, since `it` may be invalid after
            // Emit.
            if (beginsDrag) it->dragging = true;
            if (!Emit(GestureType::FingerMove, f, t)) return;
            if (beginsDrag) {
                if (!Emit(GestureType::DragBegin, f, t)) return;
            } else if (f.dragging) {
                if (!Emit(GestureType::DragMove, f, t)) return;
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // Erased before the callbacks, so activeFingerCount has already dropped and the slot
            // is free when FingerUp runs.
            fingers_.erase(it);
            if (!Emit(GestureType::FingerUp, f, t)) return;
            // A cancelled finger can end a drag, but it does not count as a tap.
            if (f.dragging) {
                if (!Emit(GestureType::DragEnd, f, t)) return;
            } else if (t.phase == TouchPhase::Ended && f.elapsed <= tapMaxDuration &&
                       Vector2::Distance(t.position, f.start) <= moveThreshold) {
                if (!Emit(GestureType::Tap, f, t)) return;
            }
        }
    }
    // Fingers whose touch vanished without an end (input was reset) are dropped quietly.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.seen; }),
                   fingers_.end());
}

}  // namespace engine
