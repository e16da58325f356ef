// Timer ids, repeat counts, catch-up, pause and continue, count-downs, and the wall-clock texts.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/timer/ETimer.h"
#include "framework/timer/TimerSys.h"

using namespace engine;
using namespace std::chrono;

// Drives ETimer and TimerSys with a hand-stepped engine clock and compares what ran, and when,
// with worked results. TimerTest moves engine time and then updates the timer once per step;
// callbacks made by Note append to a shared list that Take empties between checks. TimerClockTest
// puts a manual wall clock behind Clock for each test, so date and count-down texts have fixed
// values. ETimerTestAccess reaches the private id counter, which lets the wrap-around be tested
// without issuing two billion ids.
struct ETimerTestAccess {
    // The value stands for the last id handed out, so the next add starts looking one above it.
    static void SetLastId(ETimer& t, int id) { t.mTaskId = id; }
};

namespace {

using Runs = std::vector<std::string>;

class TimerTest : public ::testing::Test {
protected:
    /// One frame of dt seconds, then one timer tick.
    void Step(float dt) {
        // Time has to move before the update, because the timer judges due tasks by the current
        // engine time.
        engine.Tick(dt);
        timer.Update();
    }
    // Leaves the list empty, so each check sees just the runs since the previous Take.
    std::vector<std::string> Take() { return std::exchange(runs, {}); }
    // The text is captured by copy because the callback runs long after this call has returned;
    // the list is reached through the fixture.
    TimerCallback Note(std::string what) {
        return [this, what] { runs.push_back(what); };
    }

    Engine engine;
    LogCapture log;
    ETimer timer;
    std::vector<std::string> runs;
};

TEST_F(TimerTest, IdsCountUpWrapAfterTheLastAndSkipIdsInUse) {
    // No tick happens in this test, so no task finishes and each id stays taken.
    EXPECT_EQ(timer.AddTimeTask({}, 1000), 1);
    EXPECT_EQ(timer.AddFrameTask({}, 5), 2);
    EXPECT_EQ(timer.AddTimeCountDownTask({}, 1, ETimeUnit::SECOND, 5), 3);
    // Two adds before the wrap: the next id is 2147483646, the last one, and the one after it is
    // 0.
    ETimerTestAccess::SetLastId(timer, 2147483645);
    EXPECT_EQ(timer.AddTimeTask({}, 1000), 2147483646);
    EXPECT_EQ(timer.AddTimeTask({}, 1000), 0);
    // The counter stands at 0 and tries 1, 2 and 3, which the first three tasks hold, so 4 is the
    // first free id.
    EXPECT_EQ(timer.AddTimeTask({}, 1000), 4) << "1, 2 and 3 are still in use";
}

TEST_F(TimerTest, TimeTaskRepeatCounts) {
    struct Case {
        int count;
        int seconds;
        int expectedRuns;
        bool over;
    };
    // Count 0 repeats without end and never reports over; 3 stops after three of the five seconds;
    // 1 runs once.
    for (Case c : {Case{0, 5, 5, false}, Case{3, 5, 3, true}, Case{1, 2, 1, true}}) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        ETimer t;
        int callbacks = 0;
        std::vector<int> overAt;
        // Records how many runs had happened when over was called, so a result of {3} proves both
        // a single call and its place after the third run.
        t.AddTimeTask([&] { ++callbacks; }, 1, ETimeUnit::SECOND, c.count, [&] { overAt.push_back(callbacks); });
        for (int s = 0; s < c.seconds; ++s) {
            engine.Tick(1.0f);
            t.Update();
        }
        EXPECT_EQ(callbacks, c.expectedRuns);
        if (c.over)
            EXPECT_EQ(overAt, std::vector<int>{c.expectedRuns}) << "over right after the last run";
        else
            EXPECT_TRUE(overAt.empty());
    }
}

TEST_F(TimerTest, OverdueTaskCatchesUpOneRunPerTickWithoutDrift) {
    int callbacks = 0;
    timer.AddTimeTask([&] { ++callbacks; }, 1000, ETimeUnit::MILLISECOND, 0);
    // Runs were due at 1, 2 and 3 s, yet one update makes one run and moves the due time on by one
    // period.
    Step(3.0f);  // three periods due at once
    EXPECT_EQ(callbacks, 1);
    Step(0.01f);
    EXPECT_EQ(callbacks, 2);
    Step(0.01f);
    EXPECT_EQ(callbacks, 3);
    Step(0.01f);
    EXPECT_EQ(callbacks, 3) << "caught up: next due at 4 s";
    // The due time advances from the planned 3 s, not from the late run at 3.02 s. Counting from
    // the late run would give 4.02 s and no fourth run here.
    Step(0.97f);  // 4.0 s
    EXPECT_EQ(callbacks, 4);
}

TEST_F(TimerTest, TasksAddedByCallbacksWaitForTheNextCheck) {
    timer.AddTimeTask(
        [&] {
            runs.push_back("outer");
            // Both inner tasks have no delay, so only the moment they join the timer's lists
            // decides when they run.
            timer.AddTimeTask(Note("inner-time"), 0);
            timer.AddFrameTask(Note("inner-frame"), 0);
        },
        0);
    Step(0.1f);
    EXPECT_EQ(Take(), (Runs{"outer", "inner-frame"})) << "a frame task joins later in the same tick";
    // The outer and the frame task are absent now: without a repeat count a task runs once.
    Step(0.1f);
    EXPECT_EQ(Take(), (Runs{"inner-time"}));
}

TEST_F(TimerTest, FrameTaskCountsOnlyUnpausedTicks) {
    timer.AddFrameTask(Note("f"), 3, 0);
    std::vector<int> ranOn;
    for (int tick = 1; tick <= 9; ++tick) {
        // Pausing before step 5 and continuing before step 6 leaves exactly one tick uncounted.
        // The second run needs ticks 4, 6 and 7, and a third would come at 10, after the loop.
        if (tick == 5) timer.Pause();
        if (tick == 6) timer.Continue();
        Step(0.1f);
        if (!Take().empty()) ranOn.push_back(tick);
    }
    EXPECT_EQ(ranOn, (std::vector<int>{3, 7})) << "tick 5 was paused, so the second run moves to 7";
}

TEST_F(TimerTest, CountDownStepsThenEnds) {
    timer.AddTimeCountDownTask(Note("step"), 1, ETimeUnit::SECOND, 3, Note("over"));
    // A total of zero, and below it a step of zero, both end on the first update with over called
    // and no step call.
    timer.AddTimeCountDownTask(Note("zero-step"), 1, ETimeUnit::SECOND, 0, Note("zero-over"));
    timer.AddTimeCountDownTask(Note("stuck-step"), 0, ETimeUnit::SECOND, 3, Note("stuck-over"));
    Step(0.5f);
    EXPECT_EQ(Take(), (Runs{"zero-over", "stuck-over"})) << "nothing to count, or no step: ends at once";
    Runs all;
    for (int i = 0; i < 8; ++i) {
        Step(0.5f);
        // Tags each run with the time in tenths of a second. Half-second steps are exact in
        // floating point, so the cast cannot drop a tenth.
        for (auto& r : Take()) all.push_back(r + "@" + std::to_string(static_cast<int>(Time::time() * 10)));
    }
    // The last step comes at 3.0 s and over one tick later, at 3.5 s, not in the same update.
    EXPECT_EQ(all, (Runs{"step@10", "step@20", "step@30", "over@35"}));
    EXPECT_EQ(timer.CountDownTaskCount(), 0u);
}

TEST_F(TimerTest, ContinueShiftsDueTimesButStartDoesNot) {
    for (bool useContinue : {true, false}) {
        SCOPED_TRACE(useContinue ? "Continue" : "Start");
        ETimer t;
        int callbacks = 0;
        // Engine time carries over from the first pass to the second, so times are measured from
        // the start of each pass.
        double startMs = Time::timeAsDouble() * 1000;
        t.AddTimeTask([&] { ++callbacks; }, 2000, ETimeUnit::MILLISECOND, 0);
        t.Pause();
        engine.Tick(5.0f);
        t.Update();
        EXPECT_EQ(callbacks, 0);
        if (useContinue)
            t.Continue();
        else
            t.Start();
        EXPECT_FALSE(t.IsPaused());
        std::vector<int> at;
        for (int i = 0; i < 10; ++i) {
            engine.Tick(0.5f);
            int before = callbacks;
            t.Update();
            if (callbacks != before) at.push_back(static_cast<int>(Time::timeAsDouble() * 1000 - startMs));
        }
        // Continue moves the due time of 2000 by the 5 s pause to 7000. Start leaves it, so the
        // runs due at 2000, 4000 and 6000 are made up one per tick at 5500, 6000 and 6500, and
        // then 8000 is on time.
        if (useContinue)
            EXPECT_EQ(at, (std::vector<int>{7000, 9000}));
        else
            EXPECT_EQ(at, (std::vector<int>{5500, 6000, 6500, 8000, 10000}));
    }
}

TEST_F(TimerTest, CallbackDeletingItsOwnTaskEndsItAndFreesTheIdAtOnce) {
    int id = 0;
    bool freedInside = false;
    // The callback reads the id through a reference, which is filled by the time the first update
    // runs it.
    id = timer.AddTimeTask(
        [&] {
            runs.push_back("run");
            EXPECT_TRUE(timer.DeleteTimeTask(id));
            freedInside = !timer.IsIdReserved(id);
        },
        100, ETimeUnit::MILLISECOND, 0, Note("over"));
    for (int i = 0; i < 5; ++i) Step(0.1f);
    // The task repeats without end, so one run in five ticks shows the delete worked; over is not
    // called for a deleted task.
    EXPECT_EQ(Take(), (Runs{"run"}));
    EXPECT_TRUE(freedInside);
}

TEST_F(TimerTest, DeleteAndReplaceLookOnlyAtTheirOwnKind) {
    int frameId = timer.AddFrameTask(Note("frame"), 1);
    // The id is live but belongs to a frame task, and the search covers time tasks alone.
    EXPECT_FALSE(timer.DeleteTimeTask(frameId));
    EXPECT_FALSE(timer.DeleteTimeTask(999));
    EXPECT_FALSE(timer.ReplaceTimeTask(999, {}, 10));
    EXPECT_FALSE(timer.DeleteCountDownTimeTask(frameId));
    EXPECT_FALSE(timer.IsIdReserved(1000)) << "a failed replace issues no id";

    int timeId = timer.AddTimeTask(Note("old"), 100, ETimeUnit::MILLISECOND, 0);
    EXPECT_TRUE(timer.ReplaceTimeTask(timeId, Note("new"), 1, ETimeUnit::SECOND, 1));
    // 1.2 s pass: enough for the new task's single run at 1 s, and for many runs of the old one
    // had it survived.
    for (int i = 0; i < 12; ++i) Step(0.1f);
    Runs got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "old"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "new"), 1);
    EXPECT_TRUE(timer.DeleteFrameTask(frameId) == false) << "the one-shot frame task already finished";
}

TEST_F(TimerTest, ClearKeepsCountDownsRunningAndTheirIdsReserved) {
    timer.AddTimeTask(Note("time"), 100);
    timer.AddFrameTask(Note("frame"), 1);
    int countDown = timer.AddTimeCountDownTask(Note("step"), 1, ETimeUnit::SECOND, 2, Note("over"));
    timer.Clear();
    EXPECT_TRUE(timer.IsIdReserved(countDown));
    EXPECT_EQ(timer.AddTimeTask({}, 1, ETimeUnit::SECOND, 1), 4) << "the counter is not reset";
    for (int i = 0; i < 6; ++i) Step(0.5f);
    // The time and frame tasks left no trace, while the count-down made both steps and its over
    // call within 3 s.
    EXPECT_EQ(Take(), (Runs{"step", "step", "over"}));
}

TEST_F(TimerTest, CallbackExceptionGoesToTheLogAndTheTickGoesOn) {
    timer.AddTimeTask([] { throw std::runtime_error("boom"); }, 0);
    timer.AddTimeTask(Note("after"), 0);
    // Both tasks are due in this one update, so the second must run although the first threw.
    Step(0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(Take(), (Runs{"after"}));

    std::vector<std::string> hooked;
    timer.SetLog([&](const std::string& text) { hooked.push_back(text); });
    // A unit value the timer does not know; its error text goes to the hook once.
    timer.AddTimeTask({}, 5, static_cast<ETimeUnit>(9));
    EXPECT_EQ(hooked, (std::vector<std::string>{"TimeUnit Type Error..."}));
}

// ---------------------------------------------------------------- wall clock

class TimerClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetSource(&clock); }
    // Clock holds a pointer to a fixture member, so it must be released before the fixture is
    // destroyed.
    void TearDown() override { Clock::SetSource(nullptr); }

    Engine engine;
    LogCapture log;
    // 2024-03-09 (a Saturday) 22:04:05 UTC, local clock two hours ahead.
    ManualClock clock{sys_days{year{2024} / 3 / 9} + 22h + 4min + 5s, minutes{120}};
    ETimer timer;
};

TEST_F(TimerClockTest, CountDownTexts) {
    struct Case {
        seconds ahead;
        const char* clockText;
        const char* minuteText;
    };
    const Case cases[] = {
        {2h + 5s, "02:00:05", "120:05"}, {days{1} + 2h + 3min + 4s, "26:03:04", "1563:04"},
        {100h, "100:00:00", "6000:00"},  {1h + 2min + 3s, "01:02:03", "62:03"},
        {-65s, "00:-01:-05", "-01:-05"}, {0s, "00:00:00", "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockText);
        // The manual clock stands still, so the time left is exactly the distance asked for. Hours
        // do not roll into days: 1 day and 2 h show as 26, or 1563 minutes with the 3 extra. For
        // -65 s the minutes and seconds each carry their own minus sign.
        double dest = timer.GetDestLocalTime(static_cast<double>(c.ahead.count()), ETimeUnit::SECOND);
        EXPECT_EQ(timer.GetLocalTimeCountDown(dest), c.clockText);
        EXPECT_EQ(timer.GetTimeCountDownMinute(dest), c.minuteText);
        EXPECT_EQ(timer.IsCountDownOverTime(dest), c.ahead <= 0s);
    }
    double dest = timer.GetDestLocalTime(3, ETimeUnit::SECOND);
    EXPECT_FALSE(timer.IsCountDownOverTime(dest));
    // Lands exactly on the destination, which already counts as over.
    clock.Advance(3s);
    EXPECT_TRUE(timer.IsCountDownOverTime(dest));
}

TEST_F(TimerClockTest, DateTextsAndLogLines) {
    // 22:04:05 plus the two-hour offset passes midnight, so local day and weekday differ from UTC.
    EXPECT_EQ(timer.GetLocalTimeStr(), "2024/03/10_00:04:05");
    EXPECT_EQ(timer.GetUtcTimeStr(), "2024/03/09_22:04:05");
    EXPECT_EQ(timer.Year(), 2024);
    EXPECT_EQ(timer.Month(), 3);
    EXPECT_EQ(timer.Day(), 10);
    EXPECT_EQ(timer.Week(), 0) << "local time is already Sunday";
    EXPECT_EQ(timer.GetUtcTimeSpan(), duration_cast<milliseconds>(clock.UtcNow().time_since_epoch()));

    TimerSys* sys = TimerSys::Instance();
    // Called for the lines they write to the log; the return values are not needed.
    sys->GetYear();
    sys->GetMonth();
    sys->GetWeek();
    sys->GetDay();
    sys->GetUtcLocalTime();
    sys->GetLocalTimeStr();
    for (const char* line : {"Year: 2024", "Month: 3", "Week: 0", "Day: 10", "格林威治时间： 2024/03/09_22:04:05",
                             "本地时间： 2024/03/10_00:04:05"})
        EXPECT_TRUE(log.Contains(LogLevel::Info, line)) << line;
}

TEST_F(TimerClockTest, MeasuredDurationsIgnoreWallClockJumps) {
    double start = TimerSys::Instance()->GetMilliSeconds();
    clock.Advance(-3600s);  // the player sets the clock back an hour
    double end = TimerSys::Instance()->GetMilliSeconds();
    // A duration taken from the wall clock would come out near -3600000 ms.
    EXPECT_GE(end - start, 0.0);
    EXPECT_LT(end - start, 1000.0);
}

TEST_F(TimerClockTest, TimerSysForwardsTasks) {
    TimerSys* sys = TimerSys::Instance();
    int calls = 0;
    int id = sys->AddTimeTask([&] { ++calls; }, 0.5f, ETimeUnit::SECOND, 0);
    for (int i = 0; i < 4; ++i) {
        engine.Tick(0.5f);
        sys->Update();
    }
    EXPECT_EQ(calls, 4);
    // The endless task refers to a local variable, so it is removed before the test ends.
    EXPECT_TRUE(sys->DeleteTimeTask(id));
    EXPECT_FALSE(sys->DeleteTimeTask(id));
}

}  // namespace
