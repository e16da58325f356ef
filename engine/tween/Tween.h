#pragma once
// Tweens: values driven from where they are to a target over time, stepped by the frame loop
// (FramePhase::Tweens, after LateUpdate).
//
//   Tween::Scale(transform, 0.9f, 0.1f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//   Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.5f).SetUpdate(true);
//   Sequence s = Sequence::Create();
//   s.Append(Tween::Move(key, centre, 1).SetEase(Ease::Linear))
//    .Join(Tween::Scale(transKey, 2, 1).SetEase(Ease::Linear))
//    .AppendCallback([this] { ShowEffect(); });
//
// Rules:
// - A Tween is a handle (an id with a generation): copying it is cheap, and a handle to a tween that
//   has ended or been killed is inert (every call on it does nothing, IsActive() is false).
// - The default ease is Ease::OutQuad (settable with Tween::SetDefaultEase); sequences run their own
//   timeline linearly unless given an ease.
// - A tween takes its start value when it starts (after its delay), not when it is made. Created
//   before or during a frame's updates, it advances by that frame's whole step in the same frame;
//   created inside a tween callback, it first advances in the next frame.
// - Targets are held weakly: a tween whose target object is destroyed is killed silently (its kill
//   callback runs; completion does not). Inside a sequence only that tween drops out.
// - Callbacks run on the main thread, inside the tween step of the frame in which they happen:
//   OnStart when the tween starts, OnUpdate after every step, OnStepComplete at the end of every loop,
//   OnComplete once when the last loop ends, OnKill whenever the tween goes (after OnComplete).
// - Kill(complete = false) drops a tween without completing it; with complete = true it jumps to
//   its end value and runs its completion first. KillByTarget kills the tweens on that target and
//   every sequence holding one of them.
// - Speed-based tweens read their duration as units per second; the real duration is the distance
//   to travel divided by that speed, fixed when the tween starts.
// - Loops: a count, or -1 for ever. Restart jumps back to the start, Yoyo runs back and forth, and
//   Incremental carries on from where the previous loop ended.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;
class RectTransform;
class SpriteRenderer;
class Graphic;
class Image;
class Text;
class CanvasGroup;

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };
/// Fast takes the short way round (at most 180 degrees per axis); FastBeyond360 turns the whole way.
enum class RotateMode { Fast, FastBeyond360 };

class Sequence;
namespace tween_detail {
struct TweenAccess;
}

/// Handle to one running tween (or sequence).
class Tween {
public:
    Tween() = default;

    // --- generic values (float, int, Vector2, Vector3, Vector4, Color)
    /// Tweens whatever the getter reads to `end` through the setter. No target: nothing is watched
    /// for destruction unless SetTarget names one.
    template <class Getter, class Setter, class T>
    static Tween To(Getter getter, Setter setter, T end, float duration) {
        using V = std::decay_t<std::invoke_result_t<Getter&>>;  // the getter's type decides, not the literal
        return ToValue<V>(std::function<V()>(std::move(getter)), std::function<void(V)>(std::move(setter)),
                          static_cast<V>(end), duration);
    }

    // --- transforms
    static Tween Move(Transform* target, Vector3 end, float duration, bool snapping = false);
    static Tween MoveX(Transform* target, float end, float duration, bool snapping = false);
    static Tween MoveY(Transform* target, float end, float duration, bool snapping = false);
    static Tween MoveZ(Transform* target, float end, float duration, bool snapping = false);
    static Tween LocalMove(Transform* target, Vector3 end, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform* target, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform* target, float end, float duration, bool snapping = false);
    static Tween LocalMoveZ(Transform* target, float end, float duration, bool snapping = false);
    static Tween Scale(Transform* target, Vector3 end, float duration);
    static Tween Scale(Transform* target, float end, float duration);
    static Tween ScaleX(Transform* target, float end, float duration);
    static Tween ScaleY(Transform* target, float end, float duration);
    /// World rotation to these Euler angles (degrees).
    static Tween Rotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    /// Moves along a path through `waypoints`, starting from where the target is when the tween
    /// starts; `resolution` is the number of samples per segment used to keep the speed even.
    static Tween Path(Transform* target, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::CatmullRom, int resolution = 10);
    static Tween LocalPath(Transform* target, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::CatmullRom, int resolution = 10);

    // --- rectangle transforms and renderers
    static Tween AnchorPos(RectTransform* target, Vector2 end, float duration, bool snapping = false);
    static Tween AnchorPosX(RectTransform* target, float end, float duration, bool snapping = false);
    static Tween AnchorPosY(RectTransform* target, float end, float duration, bool snapping = false);
    static Tween SizeDelta(RectTransform* target, Vector2 end, float duration, bool snapping = false);
    static Tween Fade(SpriteRenderer* target, float endAlpha, float duration);
    static Tween ColorTo(SpriteRenderer* target, Color end, float duration);
    /// Images and texts (any UI graphic).
    static Tween Fade(Graphic* target, float endAlpha, float duration);
    static Tween ColorTo(Graphic* target, Color end, float duration);
    static Tween Fade(CanvasGroup* target, float endAlpha, float duration);
    static Tween FillAmount(Image* target, float end, float duration);
    /// Reveals `endText` character by character (UTF-8 aware) over the duration.
    static Tween TextReveal(Text* target, std::string endText, float duration);

    /// Reveals `endText` character by character (UTF-8 aware) over the duration, through a setter;
    /// `target` (may be null) is watched for destruction.
    static Tween TextReveal(Object* target, std::function<void(const std::string&)> setter, std::string endText,
                            float duration);

    // --- options (each returns the handle, for chaining)
    Tween SetEase(Ease ease) const;
    Tween SetEase(EaseFunction curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetSpeedBased(bool on = true) const;
    /// The end value is an offset from the start value.
    Tween SetRelative(bool on = true) const;
    /// Values are rounded to whole numbers.
    Tween SetSnapping(bool on = true) const;
    /// true: runs on unscaled time (ignores Time.timeScale).
    Tween SetUpdate(bool ignoreTimeScale) const;
    /// The object whose destruction kills this tween and which KillByTarget finds it by.
    Tween SetTarget(Object* target) const;
    Tween OnStart(std::function<void()> fn) const;
    Tween OnUpdate(std::function<void()> fn) const;
    Tween OnStepComplete(std::function<void()> fn) const;
    Tween OnComplete(std::function<void()> fn) const;
    Tween OnKill(std::function<void()> fn) const;

    // --- control
    void Kill(bool complete = false) const;
    /// Jumps to the end (for an endless loop: the end of the current loop) and completes.
    void Complete() const;
    void Pause() const;
    void Play() const;
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds played, without the delay (with includeLoops, across all loops).
    float Elapsed(bool includeLoops = true) const;
    /// One loop's duration, or with includeLoops all of them (-1 for an endless loop).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween&, const Tween&) = default;

    // --- all tweens
    static void Kill(Tween tween, bool complete = false) { tween.Kill(complete); }
    /// Kills the tweens whose target is `target` (and the sequences holding any). Returns how many.
    static int KillByTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    /// Whether some live tween targets `target`.
    static bool IsTweening(const Object* target);
    /// Live top-level tweens and sequences.
    static int ActiveCount();
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

protected:
    friend class Sequence;
    friend struct tween_detail::TweenAccess;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    template <class V>
    static Tween ToValue(std::function<V()> getter, std::function<void(V)> setter, V end, float duration);

    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: empty handle
};

/// A timeline of tweens, intervals and callbacks, itself a tween (loops, delay, callbacks...).
/// A tween placed in a sequence belongs to it: it no longer runs on its own.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    /// Places the tween at the end of the timeline.
    Sequence Append(Tween tween) const;
    /// Places the tween at the start of the last tween or interval placed.
    Sequence Join(Tween tween) const;
    /// Places the tween at `atTime` seconds from the start.
    Sequence Insert(float atTime, Tween tween) const;
    /// Moves everything later by the tween's duration and places it at the start.
    Sequence Prepend(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float atTime, std::function<void()> fn) const;

    // The tween options, keeping the sequence type for chaining.
    Sequence SetEase(Ease ease) const { return Keep(Tween::SetEase(ease)); }
    Sequence SetDelay(float seconds) const { return Keep(Tween::SetDelay(seconds)); }
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const { return Keep(Tween::SetLoops(loops, type)); }
    Sequence SetUpdate(bool ignoreTimeScale) const { return Keep(Tween::SetUpdate(ignoreTimeScale)); }
    Sequence SetTarget(Object* target) const { return Keep(Tween::SetTarget(target)); }
    Sequence OnStart(std::function<void()> fn) const { return Keep(Tween::OnStart(std::move(fn))); }
    Sequence OnUpdate(std::function<void()> fn) const { return Keep(Tween::OnUpdate(std::move(fn))); }
    Sequence OnStepComplete(std::function<void()> fn) const { return Keep(Tween::OnStepComplete(std::move(fn))); }
    Sequence OnComplete(std::function<void()> fn) const { return Keep(Tween::OnComplete(std::move(fn))); }
    Sequence OnKill(std::function<void()> fn) const { return Keep(Tween::OnKill(std::move(fn))); }

private:
    Sequence Keep(const Tween&) const { return *this; }
    using Tween::Tween;
};

}  // namespace engine
