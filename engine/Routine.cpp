/*
 * Drives coroutines from start to destruction. Start takes over a routine's frame and runs its
 * first step at once; after that, each wait records itself in the shared state, and two resume
 * passes step the entries whose wait is over. Ending, failing and being stopped all lead to
 * Finish, which destroys the frame and clears hostRaw, the mark of a live entry. Finished entries
 * stay in the list until Sweep runs with no resume in progress.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// ---------------------------------------------------------------- Routine

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A nested routine hands control straight back to its caller; only the root marks the state
    // done, and the no-op handle returns control to Step.
    if (p.continuation) return p.continuation;
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
    if (state) state->stopped = true;
}

void detail::WaitAwaiter::Record(RoutineState* state, std::coroutine_handle<> h) const {
    if (!state) return;
    state->current = h;
    state->wait = kind;
    // A wait recorded in frame 10 can resume from frame 11 on, so even a wait of 0 seconds lasts
    // until the next frame. ResumeEndOfFrame does not read this.
    state->resumeFrame = Time::frameCount() + 1;
    if (kind == WaitKind::Seconds)
        state->until = Time::timeAsDouble() + amount;
    else if (kind == WaitKind::SecondsRealtime)
        state->until = Time::realtimeAsDouble() + amount;
    else if (kind == WaitKind::Until)
        state->predicate = predicate;
}

// ---------------------------------------------------------------- scheduler

namespace {
// Frame steps are floats: 3 x 0.1f falls a hair short of 0.3f. Waits end within this margin.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

uint64_t RoutineScheduler::Start(MonoBehaviour* host, Routine routine) {
    // A refused routine is destroyed unrun with the parameter, and 0 can stand for failure because
    // ids count from 1.
    if (!host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (host->gameObject() ? host->gameObject()->name() : std::string()) + "' is inactive!");
        return 0;
    }
    auto owned = std::make_unique<RoutineState>();
    RoutineState& s = *owned;
    s.id = nextId_++;
    s.host = host;
    s.hostRaw = host;
    // Release keeps the parameter's destructor from destroying the frame, which is now left to
    // Finish.
    auto handle = routine.Release();
    // The address stays valid when routines_ grows, since each state has its own heap allocation.
    handle.promise().state = &s;
    s.root = handle;
    s.current = handle;
    host->runningRoutines_++;
    routines_.push_back(std::move(owned));
    Step(s);
    return s.id;
}

void RoutineScheduler::Step(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    ++depth_;
    s.current.resume();
    --depth_;
    s.running = false;
    if (s.done || s.stopped) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.root) {
        auto root = s.root;
        // Cleared before destroy, because destructors in the frame may call Stop and re-enter
        // here; the second call then finds nothing to destroy. A nested routine awaited as a
        // temporary lives in its caller's frame and goes with it.
        s.root = {};
        s.current = {};
        root.destroy();
    }
    if (!s.done || s.stopped) {
        s.done = true;
    }
    s.stopped = true;
    if (s.hostRaw) {
        if (MonoBehaviour* host = s.host.Get()) host->runningRoutines_--;
        s.hostRaw = nullptr;
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& s : routines_) {
        if (s->id != id || s->hostRaw == nullptr) continue;
        // A running coroutine must not be destroyed, so it is only flagged and Step finishes it
        // once it suspends.
        if (s->running)
            s->stopped = true;
        else
            Finish(*s);
        return;
    }
}

void RoutineScheduler::StopAllOf(const MonoBehaviour* host) {
    // An index, because destructors run by Finish may start routines and grow the list.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.hostRaw != host) continue;
        if (s.running)
            s.stopped = true;
        else
            Finish(s);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const size_t n = routines_.size();
    const int frame = Time::frameCount();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        if (s.hostRaw == nullptr || s.running || frame < s.resumeFrame) continue;
        bool ready = false;
        switch (s.wait) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                ready = Time::timeAsDouble() >= s.until - kTimeTolerance;
                break;
            case WaitKind::SecondsRealtime:
                ready = Time::realtimeAsDouble() >= s.until - kTimeTolerance;
                break;
            case WaitKind::Until:
                ready = !s.predicate || s.predicate();
                break;
            default:
                break;
        }
        // The predicate may have stopped this very routine, so hostRaw is tested again.
        if (ready && s.hostRaw) Step(s);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        // No resumeFrame test, so a wait recorded earlier in this frame ends in it; one recorded
        // again here lasts until the next pass.
        if (s.hostRaw && !s.running && s.wait == WaitKind::EndOfFrame) Step(s);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // An erase during a resume would shift the indexes of a pass still looping further up the
    // stack.
    if (depth_ > 0) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) { return s->hostRaw == nullptr && !s->running; }),
                    routines_.end());
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->hostRaw != nullptr; }));
}

void RoutineScheduler::Clear() {
    for (auto& s : routines_)
        if (!s->running) Finish(*s);
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->running; }),
                    routines_.end());
}

}  // namespace engine
