/*
 * Animates values over time through pooled cores, which handles reach by slot index and
 * generation. Once a frame Update steps the top-level cores; Step waits out the delay, starts the
 * core and calls Render, which turns time into a loop and eased progress, writes through the
 * plugin and runs callbacks. A sequence is a core as well, and its Render drives its children
 * through RenderChildren. Set options before the start, because StartCore fixes the start value
 * and the speed-based length. A killed core stops answering its handles at once, but its slot is
 * recycled after the frame's steps.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/EngineHookSlot.h"
#include "engine/tween/TweenInternal.h"

namespace engine {

// ---------------------------------------------------------------- value helpers

namespace tween_detail {

/// A position along waypoints, at an even speed.
class PathPlugin final : public TweenPlugin {
public:
    // The resolution is raised to at least 1 because Startup divides by it.
    PathPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> waypoints,
               PathType type, int resolution)
        : get_(std::move(get)),
          set_(std::move(set)),
          waypoints_(std::move(waypoints)),
          type_(type),
          resolution_(std::max(1, resolution)) {}

    // Reads the start position when the tween starts, not when it is made, and builds the sample
    // table that At and Distance use. Relative waypoints are offsets from the start, not from each
    // other: start 10 with 5 and 8 gives points 10, 15 and 18.
    void Startup(bool relative) override {
        const Vector3 start = get_ ? get_() : Vector3{};
        points_.assign(1, start);
        for (const Vector3& w : waypoints_) points_.push_back(relative ? start + w : w);
        // Samples along the curve with their running length, for the even-speed lookup.
        samples_.clear();
        lengths_.clear();
        samples_.push_back(points_[0]);
        lengths_.push_back(0);
        const int segments = static_cast<int>(points_.size()) - 1;
        // A straight segment needs no inner samples, since At interpolates linearly between
        // neighbours anyway.
        const int steps = type_ == PathType::Linear ? 1 : resolution_;
        for (int s = 0; s < segments; ++s)
            for (int k = 1; k <= steps; ++k) {
                Vector3 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(steps));
                lengths_.push_back(lengths_.back() + Vector3::Distance(samples_.back(), p));
                samples_.push_back(p);
            }
    }
    // Progress is clamped, so an overshooting ease stops at the ends of the path. The loop number
    // is ignored: an incremental loop runs along the same path again.
    void Apply(float eased, int, bool snapping) override {
        Vector3 p = At(std::clamp(eased, 0.0f, 1.0f));
        if (snapping) p = Round(p);
        if (set_) set_(p);
    }
    // Valid after Startup. StartCore divides it by the speed to get the duration of a speed-based
    // tween.
    float Distance() const override { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    // The point at t in [0, 1] between points_[segment] and the one after it. The curve passes
    // through both, so the waypoints themselves are hit.
    Vector3 Evaluate(int segment, float t) const {
        const int last = static_cast<int>(points_.size()) - 1;
        const Vector3& p1 = points_[static_cast<size_t>(segment)];
        const Vector3& p2 = points_[static_cast<size_t>(segment + 1)];
        if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
        // Uniform Catmull-Rom; the missing outer points mirror the neighbours, so the curve ends straight.
        const Vector3 p0 = segment > 0 ? points_[static_cast<size_t>(segment - 1)] : p1 + (p1 - p2);
        const Vector3 p3 = segment + 1 < last ? points_[static_cast<size_t>(segment + 2)] : p2 + (p2 - p1);
        const float t2 = t * t, t3 = t2 * t;
        return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
               0.5f;
    }
    // Maps a share of the whole length to a point, which keeps the speed even although the samples
    // are unevenly spaced. With lengths 0, 2, 6 and t = 0.5, d is 3, the search stops at index 2
    // and f is (3 - 2) / 4 = 0.25.
    Vector3 At(float t) const {
        if (samples_.size() < 2) return samples_.empty() ? Vector3{} : samples_[0];
        const float total = lengths_.back();
        // All samples coincide, so there is no length to divide up.
        if (total <= 0) return samples_.back();
        const float d = t * total;
        auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
        if (it == lengths_.begin()) return samples_.front();
        if (it == lengths_.end()) return samples_.back();
        const size_t i = static_cast<size_t>(it - lengths_.begin());
        const float span = lengths_[i] - lengths_[i - 1];
        const float f = span > 0 ? (d - lengths_[i - 1]) / span : 0;
        return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], f);
    }

    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vector3> points_, samples_;
    std::vector<float> lengths_;
};

/// A text shown one character (code point) at a time.
class TextPlugin final : public TweenPlugin {
public:
    TextPlugin(std::function<void(const std::string&)> set, std::string text)
        : set_(std::move(set)), text_(std::move(text)) {
        // Notes the byte offset of each UTF-8 character by skipping continuation bytes (10xxxxxx).
        // The bytes C3 A9 21 hold two characters and give the offsets 0 and 2.
        for (size_t i = 0; i < text_.size(); ++i)
            if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) starts_.push_back(i);
    }
    // No real count equals -1, so the first Apply calls the setter even when zero characters are
    // due.
    void Startup(bool) override { shown_ = -1; }
    void Apply(float eased, int, bool) override {
        const int count = static_cast<int>(starts_.size());
        // The small addition keeps a product that rounding left just under a whole number from
        // losing a character. With 4 characters, 0.5 shows 2.
        int n = static_cast<int>(std::floor(std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(count) + 1e-4f));
        n = std::clamp(n, 0, count);
        // The setter runs when the count changes, not on each frame.
        if (n == shown_) return;
        shown_ = n;
        // Cuts where the first hidden character starts, so a multi-byte character is not split.
        const size_t bytes = n >= count ? text_.size() : starts_[static_cast<size_t>(n)];
        if (set_) set_(text_.substr(0, bytes));
    }
    // Counted in characters, so a speed-based reveal takes its speed as characters per second.
    float Distance() const override { return static_cast<float>(starts_.size()); }

private:
    std::function<void(const std::string&)> set_;
    std::string text_;
    std::vector<size_t> starts_;
    int shown_ = -1;
};

// ---------------------------------------------------------------- the manager

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

// The state shared by all tweens. Slots are addressed by index in the lists and by pointer while
// running; the deque matters because a callback may create a tween in the middle of a render, and
// growing a vector would move the cores under the caller.
struct Manager {
    std::deque<TweenCore> slots;  // stable addresses, allocated in runs
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> active;  // top-level tweens, in creation order
    // Killed cores wait here until the end of Update, so code further up the call stack can still
    // read their killed flag.
    std::vector<uint32_t> pendingFree;
    Ease defaultEase = Ease::OutQuad;
    EngineHookSlot hook;
};

Manager& M() {
    static Manager m;
    return m;
}

void Update();

void ResetAll(Manager& m) {
    // A new engine: tweens of the old one are dropped without their callbacks.
    for (TweenCore& c : m.slots)
        if (c.inUse) {
            c.Clear();
            // Handles from before carry the old number, so Lookup turns them down even after the
            // slot is taken again.
            ++c.generation;
        }
    m.freeSlots.clear();
    // Pushed from high to low because Allocate takes from the back: slot 0 goes out first.
    for (uint32_t i = static_cast<uint32_t>(m.slots.size()); i-- > 0;) m.freeSlots.push_back(i);
    m.active.clear();
    m.pendingFree.clear();
}

// Registers Update for the tween phase. When Attach reports true the pool is emptied before the
// caller sees it, so take a slot or read the active list through here rather than through M().
Manager& Attached() {
    Manager& m = M();
    if (m.hook.Attach(FramePhase::Tweens, [] { Update(); })) ResetAll(m);
    return m;
}

// The one gate from handle to core. It gives null for generation 0, an index out of range, a freed
// or killed core, or a slot that has moved on to another tween. Look a core up again after running
// callbacks if it may have been killed.
TweenCore* Lookup(uint32_t index, uint32_t generation) {
    Manager& m = M();
    if (generation == 0 || index >= m.slots.size()) return nullptr;
    TweenCore* c = &m.slots[index];
    return c->inUse && !c->killed && c->generation == generation ? c : nullptr;
}

// Takes a freed slot before growing the pool. The default ease is copied here, so changing it
// later leaves existing tweens alone. The caller still has to store the index in the core and list
// it as active.
TweenCore* Allocate(uint32_t& index) {
    Manager& m = Attached();
    if (m.freeSlots.empty()) {
        m.slots.emplace_back();
        index = static_cast<uint32_t>(m.slots.size() - 1);
    } else {
        index = m.freeSlots.back();
        m.freeSlots.pop_back();
    }
    TweenCore* c = &m.slots[index];
    c->inUse = true;
    c->ease = m.defaultEase;
    return c;
}

// Running time over all loops, without the delay: 2 seconds with 3 loops gives 6.
float Total(const TweenCore& c) {
    const float one = c.isSequence ? c.seqDuration : c.duration;
    return c.loops < 0 ? kEndless : one * static_cast<float>(std::max(c.loops, 1));
}

/// Length the tween takes inside a sequence (an endless one counts one loop there).
float PlacedLength(const TweenCore& c) {
    // Unlike Total this includes the delay, counted once: delay 0.5, 2 seconds and 3 loops give
    // 6.5, and an endless tween with the same delay and duration gives 2.5.
    const float one = c.isSequence ? c.seqDuration : c.duration;
    return c.delay + one * static_cast<float>(std::max(c.loops, 1));
}

void Run(const std::function<void()>& fn) {
    if (fn) {
        auto copy = fn;  // the callback may replace or kill its own tween
        copy();
    }
}

/// Runs one of the tween's callbacks; false when it has none (so nothing can have changed).
bool Call(TweenCore* c, std::function<void()> TweenCallbacks::*which) {
    // A true result tells the caller to check killed before it goes on.
    if (!c->extra || !(c->extra.get()->*which)) return false;
    Run(c->extra.get()->*which);
    return true;
}

void KillCore(TweenCore* c, bool runOnKill);
void Render(TweenCore* c, float time);

// Runs once per tween, whoever gets there first: Step, a parent sequence, Place or CompleteCore.
// The flag is set before any callback, so a nested call returns at once.
void StartCore(TweenCore* c) {
    if (c->started) return;
    c->started = true;
    if (c->plugin) {
        c->plugin->Startup(c->relative);
        // Until this point duration holds the speed in units per second. Startup has to come first
        // because it measures the distance: 10 units at speed 4 become 2.5 seconds. A speed of 0
        // ends the tween immediately.
        if (c->speedBased) {
            const float speed = c->duration;
            c->duration = speed > 0 ? c->plugin->Distance() / speed : 0;
        }
    }
    Call(c, &TweenCallbacks::onStart);
}

// The separate flag tells a tween that had no target from one whose target has since been
// destroyed.
bool TargetGone(const TweenCore* c) { return c->hasTarget && !c->target.Get(); }

void ResetChildren(TweenCore* seq);

/// Brings a sequence's children to position `pos` of its timeline.
void RenderChildren(TweenCore* seq, float pos) {
    auto alive = [seq] { return !seq->killed; };
    // Going backward, children are visited from last to first, so where two drive the same value
    // the earlier one writes last and wins.
    const bool forward = pos >= seq->prevPos;
    const float prev = seq->prevPos;
    // Stored before the children run; prev keeps the old position for the callback test below.
    seq->prevPos = pos;
    const size_t n = seq->children.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = forward ? k : n - 1 - k;
        SequenceChild& ch = seq->children[i];
        if (ch.callback) {
            // Open at the old position and closed at the new one, so a callback fires once per
            // forward pass: moving from 0.9 to 1.2 fires one at 1.0, and the next step starts
            // after it. A prevPos of -1 lets one at time 0 fire. Moving backward fires none.
            if (forward && prev < ch.at && ch.at <= pos) {
                Run(ch.callback);
                if (!alive()) return;
            }
            continue;
        }
        TweenCore* c = Lookup(ch.index, ch.generation);
        if (!c) continue;
        // A destroyed target ends this child alone; the rest of the sequence plays on.
        if (TargetGone(c)) {
            KillCore(c, true);
            continue;
        }
        const float local = pos - ch.at;
        const float length = PlacedLength(*c);
        // 0 is before the child's place, 1 inside it, 2 at or past its end. The same numbers are
        // kept in ch.state.
        const int want = local < 0 ? 0 : (local >= length ? 2 : 1);
        if (want == 0) {
            // The position moved back in front of the child, so its start value is restored, once,
            // and not for a child that has not started.
            if (ch.state != 0 && c->started) Render(c, 0);
            ch.state = 0;
            continue;
        }
        if (want == 2 && ch.state == 2) continue;  // already at its end; later tweens may own the value now
        // Inside the delay the child counts as reached but is not started, so its start value is
        // read when the delay is over.
        if (local < c->delay) {
            if (ch.state != 0 && c->started) Render(c, 0);
            ch.state = 1;
            continue;
        }
        StartCore(c);
        if (!alive()) return;
        // onStart may have killed this child while the sequence lives on.
        if (!Lookup(ch.index, ch.generation)) continue;
        // Child time leaves out its delay: placed at 1 with delay 0.5, position 2 gives 2 - 1 -
        // 0.5 = 0.5. The limit lets a child land exactly on its end when the frame steps past it.
        Render(c, std::min(local - c->delay, Total(*c) == kEndless ? c->duration : Total(*c)));
        if (!alive()) return;
        seq->children[i].state = want;  // the vector is stable: placement is refused while running
    }
}

void ResetChildren(TweenCore* seq) {
    // Back to the start: later tweens first, so the earliest one's start value is what remains.
    for (size_t k = seq->children.size(); k-- > 0;) {
        SequenceChild& ch = seq->children[k];
        if (ch.callback) continue;
        TweenCore* c = Lookup(ch.index, ch.generation);
        if (c && c->started && ch.state != 0) Render(c, 0);
        if (c) {
            // With these cleared, the child reports its loops and its completion again on the
            // sequence's next pass.
            c->completed = false;
            c->stepLoops = 0;
            if (c->isSequence) {
                // -1 marks a nested sequence as not yet rendered, so Render does not try to finish
                // a previous loop of it.
                c->lastLoop = -1;
                c->prevPos = -1;
                ResetChildren(c);
            }
        }
        ch.state = 0;
    }
    // Before time 0, so callbacks placed at 0 fire again.
    seq->prevPos = -1;
}

/// Puts the tween at `time` seconds after its start (delay excluded) and runs its callbacks.
/// Cores are freed only after the frame's step, so `killed` tells whether a callback ended it.
void Render(TweenCore* c, float time) {
    const float one = c->isSequence ? c->seqDuration : c->duration;
    const float total = Total(*c);
    const float t = std::max(0.0f, std::min(time, total));
    int loop;
    float frac;
    // The exact end belongs to the last loop at full progress. Plain division would put it at the
    // start of a loop that does not exist: with 2 seconds and 3 loops, time 5 gives loop 2 at 0.5,
    // while time 6 must give loop 2 at 1. Zero lengths take this branch too, which avoids dividing
    // by 0.
    if (one <= 0 || t >= total) {
        loop = std::max(c->loops, 1) - 1;
        frac = 1;
    } else {
        const float q = t / one;
        loop = static_cast<int>(q);  // t >= 0, so this is the floor
        frac = q - static_cast<float>(loop);
    }
    // Odd loops of a yoyo run backward: 0.25 becomes 0.75. Mirroring comes before easing, so the
    // way back retraces the same curve.
    const bool backward = c->loopType == LoopType::Yoyo && (loop & 1);
    if (backward) frac = 1 - frac;
    const float eased = c->extra && c->extra->customEase ? c->extra->customEase(frac) : EvaluateEase(c->ease, frac);

    if (c->isSequence) {
        // The loop changed between frames, so the old one is first taken to its far end; otherwise
        // children and callbacks in its last stretch would be skipped. A yoyo then carries on from
        // that end, while other loop types rewind the children.
        if (c->lastLoop >= 0 && loop != c->lastLoop) {
            const bool wasBackward = c->loopType == LoopType::Yoyo && (c->lastLoop & 1);
            RenderChildren(c, wasBackward ? 0 : c->seqDuration);
            if (c->killed) return;
            if (c->loopType != LoopType::Yoyo) ResetChildren(c);
        }
        c->lastLoop = loop;
        // The sequence's ease bends the time of its whole timeline, not the single values.
        RenderChildren(c, eased * c->seqDuration);
        if (c->killed) return;
    } else if (c->plugin) {
        // The plugin learns the loop number for incremental loops and gets 0 for the others.
        c->plugin->Apply(eased, c->loopType == LoopType::Incremental ? loop : 0, c->snapping);
    }
    // Set ahead of the callbacks below, so Elapsed is up to date inside them.
    c->time = time;

    const int loopsDone = t >= total ? std::max(c->loops, 1) : loop;
    // One call per finished loop, even when a long frame passes several: going from 1.9 to 6 with
    // 2-second loops reports three. The count does not fall when time runs back, so no loop is
    // reported twice.
    while (c->stepLoops < loopsDone) {
        ++c->stepLoops;
        if (Call(c, &TweenCallbacks::onStepComplete) && c->killed) return;
    }
    if (Call(c, &TweenCallbacks::onUpdate) && c->killed) return;
    // The flag lets onComplete run once although the end may be rendered again.
    if (t >= total && !c->completed) {
        c->completed = true;
        Call(c, &TweenCallbacks::onComplete);
    }
}

void KillCore(TweenCore* c, bool runOnKill) {
    if (!c || c->killed) return;
    // Set first, so Lookup already fails for this core and an onKill callback that kills it again
    // does nothing.
    c->killed = true;
    Manager& m = M();
    m.pendingFree.push_back(c->index);
    // Children go down with their sequence, and their onKill runs before its own.
    for (SequenceChild& ch : c->children)
        if (!ch.callback) KillCore(Lookup(ch.index, ch.generation), runOnKill);
    if (runOnKill) Call(c, &TweenCallbacks::onKill);
}

void CompleteCore(TweenCore* c) {
    // A tween that is still waiting has to read its start value and settle its length before it
    // can be put at its end. Any remaining delay is skipped.
    StartCore(c);
    if (c->killed) return;
    float end = Total(*c);
    if (end == kEndless) {
        const float one = c->isSequence ? c->seqDuration : c->duration;
        // The next whole loop boundary: 5 seconds into 2-second loops, floor(2.5) + 1 = 3 loops
        // make 6.
        end = one > 0 ? (std::floor(c->time / one) + 1) * one : 0;
        // An endless tween never reaches its total, so completion is announced here.
        Render(c, end);
        if (c->killed) return;
        if (!c->completed) {
            c->completed = true;
            Call(c, &TweenCallbacks::onComplete);
        }
        return;
    }
    Render(c, end);
}

void Step(TweenCore* c, float dt) {
    // Checked before rendering, so no plugin runs for a destroyed target; onKill still does.
    if (TargetGone(c)) {
        KillCore(c, true);
        return;
    }
    if (!c->started) {
        if (c->delayElapsed + dt < c->delay) {
            c->delayElapsed += dt;
            return;
        }
        // Time left over after the delay goes into the first render, so the timing does not depend
        // on the frame rate: delay 0.5 with 0.4 elapsed and a frame of 0.3 leaves 0.2.
        dt -= c->delay - c->delayElapsed;
        c->delayElapsed = c->delay;
        StartCore(c);
        if (c->killed) return;
    }
    Render(c, c->time + dt);
    // A finished tween kills itself, so onKill follows onComplete and its handles go inactive.
    if (!c->killed && c->completed) KillCore(c, true);
}

void Update() {
    Manager& m = M();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    const size_t n = m.active.size();  // tweens made by callbacks start next frame
    for (size_t i = 0; i < n; ++i) {
        // Fetched by index on each round because callbacks may append to active and move its
        // storage.
        TweenCore* c = &m.slots[m.active[i]];
        // Tweens placed in a sequence are skipped here, since the sequence moves them; stepping
        // them too would advance them twice.
        if (!c->inUse || c->killed || c->parent || c->paused) continue;
        Step(c, c->unscaled ? unscaled : scaled);
    }
    // Slots are reused only from here, so a handle killed this frame never aliases a new tween.
    m.active.erase(std::remove_if(m.active.begin(), m.active.end(),
                                  [&](uint32_t i) {
                                      // Tweens that joined a sequence leave the list for good, and
                                      // the others keep their creation order.
                                      const TweenCore* c = &m.slots[i];
                                      return !c->inUse || c->killed || c->parent;
                                  }),
                   m.active.end());
    for (uint32_t i : m.pendingFree) {
        TweenCore* c = &m.slots[i];
        if (!c->inUse) continue;
        c->Clear();
        // From here old handles to the slot are stale, and it may be given out again.
        ++c->generation;
        m.freeSlots.push_back(i);
    }
    m.pendingFree.clear();
}

// A sequence matches when a tween at any depth inside it has the target.
bool ContainsTarget(const TweenCore* c, const Object* target) {
    if (c->hasTarget && c->target.Get() == target) return true;
    for (const SequenceChild& ch : c->children)
        if (!ch.callback)
            if (const TweenCore* k = Lookup(ch.index, ch.generation); k && ContainsTarget(k, target)) return true;
    return false;
}

}  // namespace

// Returns a slot to its unused state and releases callbacks, plugin and children. The generation
// must not be reset, because Lookup relies on it to reject old handles; the ease is set by
// Allocate.
void TweenCore::Clear() {
    inUse = killed = started = completed = paused = false;
    isSequence = speedBased = relative = snapping = unscaled = hasTarget = false;
    parent = false;
    target.Reset();
    duration = delay = delayElapsed = time = seqDuration = lastPlacedAt = 0;
    prevPos = -1;
    lastLoop = -1;
    loops = 1;
    stepLoops = 0;
    loopType = LoopType::Restart;
    extra.reset();
    plugin.reset();
    children.clear();
}

// Makes a top-level tween that Update picks up. The plugin is not started yet, which leaves room
// for options on the returned handle. Negative durations become 0, and without a target the tween
// runs until it ends or is killed.
Tween MakeTween(std::unique_ptr<TweenPlugin> plugin, Object* target, float duration) {
    uint32_t index = 0;
    TweenCore* c = Allocate(index);
    c->index = index;
    c->plugin = std::move(plugin);
    c->duration = std::max(0.0f, duration);
    if (target) {
        c->hasTarget = true;
        c->target = target;
    }
    M().active.push_back(index);
    return TweenAccess::Make(index, c->generation);
}

TweenCore* TweenAccess::Core(const Tween& t) { return Lookup(t.index_, t.generation_); }

}  // namespace tween_detail

using tween_detail::MakeTween;
using tween_detail::TweenAccess;
using tween_detail::TweenCore;
using tween_detail::ValuePlugin;

// ---------------------------------------------------------------- generic values

template <class V>
Tween Tween::ToValue(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
    return MakeTween(std::make_unique<ValuePlugin<V>>(std::move(getter), std::move(setter), end), nullptr, duration);
}
// The template body exists in this source file alone, so these are the value types callers can
// link against.
template Tween Tween::ToValue<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::ToValue<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::ToValue<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::ToValue<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::ToValue<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween Tween::ToValue<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

namespace {

template <class V>
Tween Targeted(Object* target, std::function<V()> get, std::function<void(V)> set, V end, float duration,
               bool snapping = false) {
    // A null target gives a default handle and takes no slot.
    if (!target) return {};
    Tween t = MakeTween(std::make_unique<ValuePlugin<V>>(std::move(get), std::move(set), end), target, duration);
    return snapping ? t.SetSnapping(true) : t;
}

// Axis helpers: read and write one component of a vector property.
template <class Get, class Set>
Tween Axis(Transform* t, int axis, float end, float duration, bool snapping, Get get, Set set) {
    return Targeted<float>(
        t, [t, axis, get] { return (t->*get)()[axis]; },
        [t, axis, get, set](float v) {
            // Reads the whole vector anew on each write and changes one component, so tweens on
            // different axes of one transform can run together.
            Vector3 p = (t->*get)();
            p[axis] = v;
            (t->*set)(p);
        },
        end, duration, snapping);
}

// Moves each end angle by full turns until it lies within 180 degrees of the start. From 350 to
// 10, fmod gives -340, adding 360 gives 20, and the end becomes 370. A difference of exactly 180
// keeps its direction.
void ShortWay(Vector3& start, Vector3& end) {
    for (int i = 0; i < 3; ++i) {
        float d = std::fmod(end[i] - start[i], 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        end[i] = start[i] + d;
    }
}

Tween RotateImpl(Transform* t, Vector3 end, float duration, RotateMode mode, bool local) {
    if (!t) return {};
    auto plugin = std::make_unique<ValuePlugin<Vector3>>(
        [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
        [t, local](Vector3 e) { local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e); }, end);
    // Other modes keep the end angles as passed in.
    if (mode == RotateMode::Fast) plugin->adjust = ShortWay;
    return MakeTween(std::move(plugin), t, duration);
}

// Waypoints are in the space that local selects, the same one the start position is read from.
Tween PathImpl(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
               bool local) {
    if (!t) return {};
    auto plugin = std::make_unique<tween_detail::PathPlugin>(
        [t, local] { return local ? t->localPosition() : t->position(); },
        [t, local](Vector3 p) { local ? t->SetLocalPosition(p) : t->SetPosition(p); }, std::move(waypoints), type,
        resolution);
    return MakeTween(std::move(plugin), t, duration);
}

}  // namespace

// ---------------------------------------------------------------- transforms

Tween Tween::Move(Transform* t, Vector3 end, float duration, bool snapping) {
    return Targeted<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration, snapping);
}
Tween Tween::MoveX(Transform* t, float end, float d, bool s) {
    return Axis(t, 0, end, d, s, &Transform::position, &Transform::SetPosition);
}
Tween Tween::MoveY(Transform* t, float end, float d, bool s) {
    return Axis(t, 1, end, d, s, &Transform::position, &Transform::SetPosition);
}
Tween Tween::MoveZ(Transform* t, float end, float d, bool s) {
    return Axis(t, 2, end, d, s, &Transform::position, &Transform::SetPosition);
}

Tween Tween::LocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    return Targeted<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration, snapping);
}
Tween Tween::LocalMoveX(Transform* t, float end, float d, bool s) {
    return Axis(t, 0, end, d, s, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween Tween::LocalMoveY(Transform* t, float end, float d, bool s) {
    return Axis(t, 1, end, d, s, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween Tween::LocalMoveZ(Transform* t, float end, float d, bool s) {
    return Axis(t, 2, end, d, s, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween Tween::Scale(Transform* t, Vector3 end, float duration) {
    return Targeted<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}
Tween Tween::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }
Tween Tween::ScaleX(Transform* t, float end, float d) {
    return Axis(t, 0, end, d, false, &Transform::localScale, &Transform::SetLocalScale);
}
Tween Tween::ScaleY(Transform* t, float end, float d) {
    return Axis(t, 1, end, d, false, &Transform::localScale, &Transform::SetLocalScale);
}

Tween Tween::Rotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    return RotateImpl(t, end, duration, mode, false);
}
Tween Tween::LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    return RotateImpl(t, end, duration, mode, true);
}

Tween Tween::Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return PathImpl(t, std::move(waypoints), duration, type, resolution, false);
}
Tween Tween::LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return PathImpl(t, std::move(waypoints), duration, type, resolution, true);
}

// The setter receives a growing prefix of the text, not single characters. A null target is
// accepted here.
Tween Tween::TextReveal(Object* target, std::function<void(const std::string&)> setter, std::string endText,
                        float duration) {
    return MakeTween(std::make_unique<tween_detail::TextPlugin>(std::move(setter), std::move(endText)), target,
                     duration);
}

// ---------------------------------------------------------------- options

#define KM_TWEEN_OPTION(body)                      \
    if (TweenCore* c = TweenAccess::Core(*this)) { \
        body;                                      \
    }                                              \
    return *this;

// Render prefers a custom curve, so it has to be removed for the named one to take effect.
Tween Tween::SetEase(Ease ease) const { KM_TWEEN_OPTION(c->ease = ease; if (c->extra) c->extra->customEase = nullptr) }
Tween Tween::SetEase(EaseFunction curve) const {
    KM_TWEEN_OPTION(c->Extra().customEase = std::move(curve))} Tween Tween::SetDelay(float seconds) const {
    KM_TWEEN_OPTION(c->delay = std::max(0.0f, seconds))} Tween Tween::SetLoops(int loops, LoopType type) const {
    // Any negative count means endless and is stored as -1; 0 counts as 1.
    KM_TWEEN_OPTION(c->loops = loops < 0 ? -1 : std::max(1, loops); c->loopType = type)
}
// Takes effect if set before the start, because StartCore converts the speed once. For a sequence,
// set it before placing the tween, since Place measures the length.
Tween Tween::SetSpeedBased(bool on) const {
    KM_TWEEN_OPTION(c->speedBased = on)} Tween Tween::SetRelative(bool on) const {
    KM_TWEEN_OPTION(c->relative = on)} Tween Tween::SetSnapping(bool on) const {
    KM_TWEEN_OPTION(c->snapping = on)} Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    KM_TWEEN_OPTION(c->unscaled = ignoreTimeScale)} Tween Tween::SetTarget(Object* target) const {
    // Null unties the tween, so it no longer ends with an object.
    KM_TWEEN_OPTION(c->hasTarget = target != nullptr; c->target = target)
}
// Each event holds one function; setting it again replaces the earlier one.
Tween Tween::OnStart(std::function<void()> fn) const {
    KM_TWEEN_OPTION(c->Extra().onStart = std::move(fn))} Tween Tween::OnUpdate(std::function<void()> fn) const {
    KM_TWEEN_OPTION(c->Extra().onUpdate = std::move(fn))} Tween Tween::OnStepComplete(std::function<void()> fn) const {
    KM_TWEEN_OPTION(c->Extra().onStepComplete = std::move(fn))} Tween Tween::OnComplete(std::function<void()> fn)
    const {KM_TWEEN_OPTION(c->Extra().onComplete = std::move(fn))} Tween Tween::OnKill(std::function<void()> fn) const {
    KM_TWEEN_OPTION(c->Extra().onKill = std::move(fn))
}

#undef KM_TWEEN_OPTION

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) const {
    TweenCore* c = TweenAccess::Core(*this);
    if (!c) return;
    if (complete) {
        // Completion callbacks may kill this tween themselves. Index and generation are noted
        // beforehand so the second lookup shows whether there is still something to kill, which
        // keeps onKill from running twice.
        const uint32_t gen = c->generation, self = c->index;
        tween_detail::CompleteCore(c);
        c = tween_detail::Lookup(self, gen);
        if (!c) return;
    }
    tween_detail::KillCore(c, true);
}

void Tween::Complete() const {
    TweenCore* c = TweenAccess::Core(*this);
    if (!c) return;
    if (c->parent) return;  // a sequence decides when its tweens end
    Kill(true);
}

void Tween::Pause() const {
    // Update reads the flag for top-level tweens. A tween inside a sequence moves with the
    // sequence, so pause that one.
    if (TweenCore* c = TweenAccess::Core(*this)) c->paused = true;
}
void Tween::Play() const {
    if (TweenCore* c = TweenAccess::Core(*this)) c->paused = false;
}
bool Tween::IsActive() const { return TweenAccess::Core(*this) != nullptr; }
bool Tween::IsPlaying() const {
    const TweenCore* c = TweenAccess::Core(*this);
    return c && !c->paused && !c->completed;
}
float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* c = TweenAccess::Core(*this);
    if (!c) return 0;
    if (includeLoops) return c->time;
    const float one = c->isSequence ? c->seqDuration : c->duration;
    // Time within the current loop: 5 seconds into 2-second loops gives 1. The delay is not part
    // of it.
    return one > 0 ? std::fmod(c->time, one) : 0;
}
float Tween::Duration(bool includeLoops) const {
    const TweenCore* c = TweenAccess::Core(*this);
    if (!c) return 0;
    const float one = c->isSequence ? c->seqDuration : c->duration;
    if (!includeLoops) return one;
    // -1 stands for endless.
    return c->loops < 0 ? -1 : one * static_cast<float>(c->loops);
}
int Tween::CompletedLoops() const {
    const TweenCore* c = TweenAccess::Core(*this);
    return c ? c->stepLoops : 0;
}

int Tween::KillByTarget(const Object* target, bool complete) {
    if (!target) return 0;
    tween_detail::Manager& m = tween_detail::Attached();
    int count = 0;
    // Copy: completion callbacks may start new tweens.
    const std::vector<uint32_t> active = m.active;
    for (uint32_t i : active) {
        TweenCore* c = &m.slots[i];
        // An earlier kill in this loop may have ended others through its callbacks. The index
        // still means the same tween, because slots are recycled in Update.
        if (!c->inUse || c->killed || c->parent) continue;
        // A sequence goes as a whole and counts as one, even if a single tween in it has the
        // target.
        if (!tween_detail::ContainsTarget(c, target)) continue;
        ++count;
        TweenAccess::Make(i, c->generation).Kill(complete);
    }
    return count;
}

int Tween::KillAll(bool complete) {
    tween_detail::Manager& m = tween_detail::Attached();
    int count = 0;
    // A copy, so tweens started by callbacks along the way survive.
    const std::vector<uint32_t> active = m.active;
    for (uint32_t i : active) {
        TweenCore* c = &m.slots[i];
        if (!c->inUse || c->killed || c->parent) continue;
        ++count;
        TweenAccess::Make(i, c->generation).Kill(complete);
    }
    return count;
}

bool Tween::IsTweening(const Object* target) {
    if (!target) return false;
    tween_detail::Manager& m = tween_detail::Attached();
    for (uint32_t i : m.active) {
        const TweenCore* c = &m.slots[i];
        // The list keeps killed and newly placed tweens until the next Update, hence the filter.
        // Paused tweens count as tweening.
        if (c->inUse && !c->killed && !c->parent && tween_detail::ContainsTarget(c, target)) return true;
    }
    return false;
}

int Tween::ActiveCount() {
    tween_detail::Manager& m = tween_detail::Attached();
    int count = 0;
    for (uint32_t i : m.active) {
        const TweenCore* c = &m.slots[i];
        // A sequence counts as one, whatever it holds.
        if (c->inUse && !c->killed && !c->parent) ++count;
    }
    return count;
}

void Tween::SetDefaultEase(Ease ease) { tween_detail::M().defaultEase = ease; }
Ease Tween::DefaultEase() { return tween_detail::M().defaultEase; }

// ---------------------------------------------------------------- sequences

Sequence Sequence::Create() {
    uint32_t index = 0;
    TweenCore* c = tween_detail::Allocate(index);
    c->index = index;
    c->isSequence = true;
    // Overrides the default ease, so children run at the times they were placed at unless an ease
    // is set on the sequence.
    c->ease = Ease::Linear;
    Sequence s;
    s.index_ = index;
    s.generation_ = c->generation;
    tween_detail::M().active.push_back(index);
    return s;
}

namespace {

// Searches nested sequences as well. Place needs this to refuse a loop of sequences, which would
// make the recursive rendering endless.
bool Holds(const TweenCore* outer, const TweenCore* inner) {
    for (const auto& ch : outer->children) {
        if (ch.callback) continue;
        const TweenCore* k = tween_detail::Lookup(ch.index, ch.generation);
        if (k && (k == inner || Holds(k, inner))) return true;
    }
    return false;
}

/// Takes `tween` out of the free-running list and places it on the sequence's timeline at `at`.
bool Place(const Sequence& seq, Tween tween, float at, bool shiftOthers = false) {
    TweenCore* s = TweenAccess::Core(seq);
    TweenCore* c = TweenAccess::Core(tween);
    if (!s || !c) return false;
    if (c == s || c->parent || c->started || Holds(c, s)) {
        Log::Error("Tween sequence: a tween joins one sequence, before it has started");
        return false;
    }
    if (s->started) {
        Log::Error("Tween sequence: nothing can be added once the sequence has started");
        return false;
    }
    if (c->loops < 0) Log::Warning("Tween sequence: an endless tween placed in a sequence runs one loop");
    // The start value is therefore read at placement and onStart runs now, not when the sequence
    // reaches the tween.
    if (c->speedBased) tween_detail::StartCore(c);  // its length must be known to lay out the timeline
    // From here Update leaves the tween to its sequence.
    c->parent = true;
    const float length = tween_detail::PlacedLength(*c);
    // Makes room at the front: before a 3-second timeline, a 2-second tween moves the children by
    // 2 and the length becomes 5.
    if (shiftOthers) {
        for (auto& ch : s->children) ch.at += length;
        s->seqDuration += length;
    }
    tween_detail::SequenceChild ch;
    ch.at = at;
    ch.index = c->index;
    ch.generation = c->generation;
    // Kept in time order; equal times keep placement order.
    auto pos = std::upper_bound(s->children.begin(), s->children.end(), at,
                                [](float t, const tween_detail::SequenceChild& e) { return t < e.at; });
    s->children.insert(pos, std::move(ch));
    // Join starts its tween at this time.
    s->lastPlacedAt = at;
    // Grows when the tween sticks out: on 5 seconds, length 2 at 1 changes nothing, while at 4 it
    // gives 6.
    s->seqDuration = std::max(s->seqDuration, at + length);
    return true;
}

// Leaves lastPlacedAt alone, so a Join after a callback still lines up with the tween before it.
void PlaceCallback(const Sequence& seq, float at, std::function<void()> fn) {
    TweenCore* s = TweenAccess::Core(seq);
    if (!s || !fn) return;
    tween_detail::SequenceChild ch;
    ch.at = at;
    ch.callback = std::move(fn);
    auto pos = std::upper_bound(s->children.begin(), s->children.end(), at,
                                [](float t, const tween_detail::SequenceChild& e) { return t < e.at; });
    s->children.insert(pos, std::move(ch));
    s->seqDuration = std::max(s->seqDuration, at);
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    if (TweenCore* s = TweenAccess::Core(*this)) Place(*this, tween, s->seqDuration);
    return *this;
}
// Runs alongside the tween placed last. Append 2 seconds, Join 3, and the next Append starts at 3.
Sequence Sequence::Join(Tween tween) const {
    if (TweenCore* s = TweenAccess::Core(*this)) Place(*this, tween, s->lastPlacedAt);
    return *this;
}
Sequence Sequence::Insert(float atTime, Tween tween) const {
    Place(*this, tween, std::max(0.0f, atTime));
    return *this;
}
Sequence Sequence::Prepend(Tween tween) const {
    Place(*this, tween, 0, true);
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenCore* s = TweenAccess::Core(*this)) {
        // A Join after the gap starts where the gap begins and an Append where it ends: a 2-second
        // sequence plus 1 second gives 2 and 3.
        s->lastPlacedAt = s->seqDuration;
        s->seqDuration += std::max(0.0f, seconds);
    }
    return *this;
}
Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenCore* s = TweenAccess::Core(*this)) {
        const float d = std::max(0.0f, seconds);
        for (auto& ch : s->children) ch.at += d;
        s->seqDuration += d;
    }
    return *this;
}
Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    // The callback sits exactly at the current end; RenderChildren includes the position it
    // arrives at, so it still fires there.
    if (TweenCore* s = TweenAccess::Core(*this)) PlaceCallback(*this, s->seqDuration, std::move(fn));
    return *this;
}
Sequence Sequence::InsertCallback(float atTime, std::function<void()> fn) const {
    PlaceCallback(*this, std::max(0.0f, atTime), std::move(fn));
    return *this;
}

}  // namespace engine
