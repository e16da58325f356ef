// Routine timing: first step at once, frame/seconds/end-of-frame waits, stopping and order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Checks when routines run by driving a real engine one Tick at a time. StartCoroutine runs a
// routine up to its first co_await; later Ticks resume it when its wait is over. Each test starts
// routines on a host, ticks a fixed number of frames, then compares a log, a counter or a frame
// number. The fixture supplies a new Engine per test, and the expected frame numbers count from
// that engine's first Tick.
class Host : public MonoBehaviour {};

class RoutineTest : public ::testing::Test {
protected:
    Host* MakeHost(const char* name = "H") { return GameObject::Create(name)->AddComponent<Host>(); }
    Engine engine;
    std::vector<std::string> log;
};

// The tag is taken by value because the coroutine frame must own it: a reference to the caller's
// temporary string would dangle after the first suspension. The log is a reference, so it has to
// outlive every resume.
Routine Steps(std::vector<std::string>& log, std::string tag) {
    log.push_back(tag + "0");
    co_await WaitForNextFrame();
    log.push_back(tag + "1@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds(0.3f);
    log.push_back(tag + "2@" + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame();
    log.push_back(tag + "3@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, WaitsResumeAtTheirSteps) {
    Host* h = MakeHost();
    h->StartCoroutine(Steps(log, "a"));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));  // first step inside StartCoroutine
    // Six ticks leave two frames to spare after the routine ends at frame 4, so a repeated or late
    // resume would show up in the log.
    for (int i = 0; i < 6; ++i) engine.Tick(0.1f);
    // Frame 1 resumes the frame wait; 0.3 s of 0.1 s frames ends at frame 4; end of frame is the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1@1", "a2@4", "a3@4"}));
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ScaledAndRealtimeWaitsDiffer) {
    Host* h = MakeHost();
    int scaled = -1, real = -1;
    // The output goes in as a parameter, not a capture. Parameters are kept in the coroutine
    // frame, while captures live in the lambda object, a temporary that is gone after this
    // statement.
    h->StartCoroutine([](int& out) -> Routine {
        co_await WaitForSeconds(0.5f);
        out = Time::frameCount();
    }(scaled));
    h->StartCoroutine([](int& out) -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        out = Time::frameCount();
    }(real));
    // At half scale a 0.1 s tick adds only 0.05 s of scaled time, so the scaled wait takes 0.5 /
    // 0.05 = 10 frames and the realtime one 0.5 / 0.1 = 5.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 12; ++i) engine.Tick(0.1f);
    EXPECT_EQ(real, 5);
    EXPECT_EQ(scaled, 10);
}

TEST_F(RoutineTest, ResumeInStartOrder) {
    Host* h1 = MakeHost("H1");
    Host* h2 = MakeHost("H2");
    auto step = [](std::vector<std::string>& out, std::string tag) -> Routine {
        co_await WaitForNextFrame();
        out.push_back(tag);
    };
    // The starts alternate between hosts, and the host created second goes first. Grouping by host
    // or by creation order would therefore give a different log.
    h2->StartCoroutine(step(log, "first"));
    h1->StartCoroutine(step(log, "second"));
    h2->StartCoroutine(step(log, "third"));
    engine.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

// Counts its own steps: 1 as soon as it is started, then one more per resumed frame. It has no end
// of its own, so it runs until it is stopped or its host goes away.
Routine Forever(int& count) {
    for (;;) {
        ++count;
        co_await WaitForNextFrame();
    }
}

TEST_F(RoutineTest, DeactivationStopsButDisablingDoesNot) {
    Host* h = MakeHost();
    int count = 0;
    h->StartCoroutine(Forever(count));
    h->SetEnabled(false);
    engine.Tick(0.1f);
    EXPECT_EQ(count, 2);  // disabling the behaviour alone keeps it running
    GameObject* parent = GameObject::Create("P");
    // The host's own active flag is not touched below; only its parent is switched off, so the
    // stop has to reach down the hierarchy.
    h->transform()->SetParent(parent->transform());
    parent->SetActive(false);  // through a parent
    engine.Tick(0.1f);
    EXPECT_EQ(count, 2);
    parent->SetActive(true);
    engine.Tick(0.1f);
    EXPECT_EQ(count, 2);  // stopped for good
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, HostDestructionAndStopCalls) {
    Host* h = MakeHost();
    int a = 0, b = 0, c = 0;
    Coroutine ca = h->StartCoroutine(Forever(a));
    h->StartCoroutine(Forever(b));
    engine.Tick(0.1f);
    // Stops only the routine behind this handle: a stays at 2 (start plus one tick), while b on
    // the same host goes on to 3.
    h->StopCoroutine(ca);
    engine.Tick(0.1f);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    h->StopAllCoroutines();
    engine.Tick(0.1f);
    EXPECT_EQ(b, 3);
    h->StartCoroutine(Forever(c));
    // c was counted once inside StartCoroutine; destroying the host before the next tick keeps it
    // at 1.
    DestroyImmediate(h->gameObject());
    engine.Tick(0.1f);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutineMadeByOnePartyRunsOnAnotherHost) {
    Host* maker = MakeHost("Maker");
    Host* runner = MakeHost("Runner");
    int count = 0;
    Routine r = Forever(count);  // inert until started
    EXPECT_EQ(count, 0);
    // The routine object is moved in, handing it over to the runner. Its first step runs here and
    // brings count to 1; the tick after the other object's destruction brings it to 2.
    runner->StartCoroutine(std::move(r));
    DestroyImmediate(maker->gameObject());
    engine.Tick(0.1f);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, InactiveHostRefusesWithError) {
    Host* h = MakeHost("Off");
    h->gameObject()->SetActive(false);
    LogCapture capture;
    int count = 0;
    // A refused start returns a false handle and does not run even the first step, which is why
    // count stays 0.
    EXPECT_FALSE(h->StartCoroutine(Forever(count)));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Coroutine couldn't be started because the game object 'Off' is inactive!"));
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner0");
    co_await WaitForNextFrame();
    log.push_back("inner1");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer0");
    // The inner routine starts within the same call, so "inner0" is logged before StartCoroutine
    // returns. When it ends, the outer one goes on in that same frame without an extra frame's
    // delay.
    co_await Inner(log);
    log.push_back("outer1");
    co_await WaitForNextFrame();
    log.push_back("outer2");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    Host* h = MakeHost();
    h->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer0", "inner0"}));
    engine.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer0", "inner0", "inner1", "outer1"}));
    engine.Tick(0.1f);
    EXPECT_EQ(log.back(), "outer2");
}

TEST_F(RoutineTest, RoutineThatDestroysItsHostEndsCleanly) {
    Host* h = MakeHost();
    h->StartCoroutine([](Host* self) -> Routine {
        co_await WaitForNextFrame();
        // The host dies while its own routine is executing. The body still runs on to its next
        // co_await, and must not touch self after this point.
        DestroyImmediate(self->gameObject());
        co_await WaitForNextFrame();
        ADD_FAILURE() << "resumed after its host was destroyed";
    }(h));
    engine.Tick(0.1f);
    // This second tick is the one that would resume the routine if it had outlived its host.
    engine.Tick(0.1f);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    Host* h = MakeHost();
    bool flag = false;
    int resumedAt = -1;
    h->StartCoroutine([](bool& f, int& at) -> Routine {
        co_await WaitUntil([&f] { return f; });
        at = Time::frameCount();
    }(flag, resumedAt));
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    // The condition was false in frames 1 and 2. Setting the flag between ticks resumes nothing by
    // itself; the check in frame 3 sees it.
    flag = true;
    engine.Tick(0.1f);
    EXPECT_EQ(resumedAt, 3);
}

}  // namespace
