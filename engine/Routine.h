#pragma once
// Delayed routines as C++20 coroutines.
//
//   engine::Routine Blink(engine::GameObject* go) {
//       go->SetActive(false);
//       co_await engine::WaitForSeconds(0.5f);     // scaled game time
//       go->SetActive(true);
//       co_await engine::WaitForNextFrame();       // one frame
//       co_await engine::WaitForEndOfFrame();      // after drawing, this frame
//       co_await OtherRoutine();                   // runs a nested routine to its end
//   }
//   Coroutine c = host->StartCoroutine(Blink(go));  // first step runs at once, inside this call
//
// GCC 12 destroys a lambda temporary inside a co_await expression twice: write
//   auto done = [op] { return op->isDone(); };  co_await engine::WaitUntil(done);
// rather than co_await engine::WaitUntil([op] { ... }) when the lambda captures anything with a destructor.
//
// A Routine is inert until started, so one party can make it and another host start it.
// All routines of a host stop when its object is deactivated or the host is destroyed;
// disabling only the behaviour does not stop them. Within a frame routines resume in start order.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class MonoBehaviour;

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };

/// Shared state of one started routine: what its innermost step waits for.
struct RoutineState {
    uint64_t id = 0;
    Ref<MonoBehaviour> host;
    MonoBehaviour* hostRaw = nullptr;  // for bookkeeping after the host is gone
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;  // innermost frame to resume
    WaitKind wait = WaitKind::None;
    double until = 0;     // seconds waits: resume when the clock reaches this
    int resumeFrame = 0;  // frame waits: resume from this frame on
    std::function<bool()> predicate;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

/// The return type of a routine function.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it nested: its first step runs at once, the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
        handle_.promise().state = caller.promise().state;
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
/// Base of the wait awaiters: record the wait in the routine's state and suspend.
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    void Record(RoutineState* state, std::coroutine_handle<> h) const;
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        Record(h.promise().state, h);
    }
};
}  // namespace detail

/// Resume in the next frame's routine step (after Update).
struct WaitForNextFrame : detail::WaitAwaiter {
    WaitForNextFrame() : WaitAwaiter{WaitKind::NextFrame, 0, {}} {}
};
/// Resume once this many seconds of scaled game time have passed.
struct WaitForSeconds : detail::WaitAwaiter {
    explicit WaitForSeconds(float s) : WaitAwaiter{WaitKind::Seconds, s, {}} {}
};
/// Resume once this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime : detail::WaitAwaiter {
    explicit WaitForSecondsRealtime(float s) : WaitAwaiter{WaitKind::SecondsRealtime, s, {}} {}
};
/// Resume after drawing, at the end of the current frame.
struct WaitForEndOfFrame : detail::WaitAwaiter {
    WaitForEndOfFrame() : WaitAwaiter{WaitKind::EndOfFrame, 0, {}} {}
};
/// Resume in the first frame step in which the predicate holds (checked once per frame).
struct WaitUntil : detail::WaitAwaiter {
    explicit WaitUntil(std::function<bool()> p) : WaitAwaiter{WaitKind::Until, 0, std::move(p)} {}
};
struct WaitWhile : detail::WaitAwaiter {
    explicit WaitWhile(std::function<bool()> p)
        : WaitAwaiter{WaitKind::Until, 0, [p = std::move(p)] { return !p(); }} {}
};

/// Runs the started routines at their frame steps.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    uint64_t Start(MonoBehaviour* host, Routine routine);
    void Stop(uint64_t id);
    void StopAllOf(const MonoBehaviour* host);
    /// Frame and seconds waits (step 4 of the frame).
    void ResumeFrameWaits();
    /// End-of-frame waits (step 9).
    void ResumeEndOfFrame();
    size_t runningCount() const;
    void Clear();

private:
    void Step(RoutineState& s);
    void Finish(RoutineState& s);
    void Sweep();

    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nested resumes in progress; sweeping waits until none
};

}  // namespace engine
