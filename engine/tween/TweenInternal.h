#pragma once
// Inside the tween library: the record behind a Tween handle and the value plugins.
// Only the library's own sources include this.

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine::tween_detail {

/// How one kind of value is read at the start and written at each step.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    /// Reads the start value (and makes a relative end absolute).
    virtual void Startup(bool relative) = 0;
    /// Writes the value at eased progress `eased` plus `loopOffset` whole changes (incremental loops).
    virtual void Apply(float eased, int loopOffset, bool snapping) = 0;
    /// Distance from start to end, for speed-based durations.
    virtual float Distance() const = 0;
};

/// One entry on a sequence's timeline: a tween or a callback.
struct SequenceChild {
    float at = 0;
    uint32_t index = 0;
    uint32_t generation = 0;
    std::function<void()> callback;
    int state = 0;  // 0 before its start, 1 running, 2 at its end
};

/// The rarely used parts of a tween, kept apart so the stepping loop stays in cache.
struct TweenCallbacks {
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    EaseFunction customEase;
};

struct TweenCore {
    uint32_t index = 0;
    uint32_t generation = 1;
    bool inUse = false, killed = false, started = false, completed = false, paused = false;
    bool isSequence = false, parent = false;
    bool speedBased = false, relative = false, snapping = false, unscaled = false;
    bool hasTarget = false;
    Ref<Object> target;
    float duration = 0, delay = 0, delayElapsed = 0, time = 0;
    int loops = 1, stepLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::unique_ptr<TweenPlugin> plugin;
    std::unique_ptr<TweenCallbacks> extra;
    // Sequences
    std::vector<SequenceChild> children;
    float seqDuration = 0, lastPlacedAt = 0, prevPos = -1;
    int lastLoop = -1;

    void Clear();
    TweenCallbacks& Extra() {
        if (!extra) extra = std::make_unique<TweenCallbacks>();
        return *extra;
    }
};

struct TweenAccess {
    static Tween Make(uint32_t index, uint32_t generation) { return Tween(index, generation); }
    static TweenCore* Core(const Tween& t);
};

/// Registers a new free-running tween of `plugin` (watching `target` when given).
Tween MakeTween(std::unique_ptr<TweenPlugin> plugin, Object* target, float duration);

inline float Magnitude(float v) { return std::fabs(v); }
inline float Magnitude(int v) { return static_cast<float>(std::abs(v)); }
inline float Magnitude(Vector2 v) { return v.magnitude(); }
inline float Magnitude(const Vector3& v) { return v.magnitude(); }
inline float Magnitude(const Vector4& v) { return std::sqrt(Vector4::Dot(v, v)); }
inline float Magnitude(const Color& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

inline float Round(float v) { return std::round(v); }
inline int Round(int v) { return v; }
inline Vector2 Round(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Vector3 Round(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
inline Vector4 Round(const Vector4& v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
inline Color Round(const Color& c) { return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)}; }

template <class V>
V Interpolate(const V& start, const V& change, float t) {
    return start + change * t;
}
template <>
inline int Interpolate<int>(const int& start, const int& change, float t) {
    return static_cast<int>(std::lround(static_cast<float>(start) + static_cast<float>(change) * t));
}

/// A value reached through a getter and a setter.
template <class V>
class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(std::function<V()> get, std::function<void(V)> set, V end)
        : get_(std::move(get)), set_(std::move(set)), endInput_(end) {}
    std::function<void(V& start, V& end)> adjust;  // e.g. short way round for rotations

    void Startup(bool relative) override {
        start_ = get_ ? get_() : V{};
        V end = relative ? start_ + endInput_ : endInput_;
        if (adjust) adjust(start_, end);
        change_ = end - start_;
    }
    void Apply(float eased, int loopOffset, bool snapping) override {
        V v = Interpolate(start_, change_, eased + static_cast<float>(loopOffset));
        if (snapping) v = Round(v);
        if (set_) set_(v);
    }
    float Distance() const override { return Magnitude(change_); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V endInput_;
    V start_{};
    V change_{};
};

}  // namespace engine::tween_detail
