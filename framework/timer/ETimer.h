#pragma once
// The timer engine: time tasks (game-time delay, repeat count), frame tasks (tick delay) and
// count-down tasks (steps until a total is used up), pause and continue, and wall-clock texts.
//
// Rules worth knowing:
//   - New tasks wait in a pending list and join the live list at the start of the next check of their
//     kind, so callbacks may add tasks freely. A task runs at most once per tick; a task that fell
//     several periods behind catches up one run per tick without drifting.
//   - Ids: 1, 2, 3, ... up to 2147483646, then 0; an id still in use is skipped. One counter for every
//     kind; Clear does not reset it. A finished task's id stays reserved until the end of its tick.
//   - An exception from a task's callback is caught and its text goes to the log hook (by default an
//     error line in the game's log); the tick goes on.
//   - A count-down whose step (Delay) is 0 or less ends at its first check, like one with nothing left
//     to count; it would otherwise never use its total up.
//   - Clear drops time and frame tasks without running anything; count-downs keep running and keep
//     their ids reserved.
//
// Time bases: game milliseconds are the engine's scaled game time (Time) × 1000. Wall-clock texts and
// count-down destinations use the engine's injectable local clock (Clock). MilliSeconds, used to
// measure how long something took, is on the local-epoch scale but advances by the monotonic clock,
// so a wall-clock change never makes a measured duration negative or huge.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "framework/timer/ETimeTask.h"
#include "framework/timer/ETimeUnit.h"

class ETimer {
public:
    using LogHook = std::function<void(const std::string&)>;
    /// Duration since 1970-01-01 00:00 UTC.
    using TimeSpan = std::chrono::milliseconds;

    ETimer();

    /// Replaces the log hook (null silences it).
    void SetLog(LogHook log) { mTimerLog = std::move(log); }

    // --- tasks
    int AddTimeTask(TimerCallback callback, double delay, ETimeUnit timeUnit = ETimeUnit::MILLISECOND, int count = 1,
                    TimerCallback overCallback = {});
    bool DeleteTimeTask(int taskId);
    bool ReplaceTimeTask(int taskId, TimerCallback callback, double delay, ETimeUnit timeUnit = ETimeUnit::MILLISECOND,
                         int count = 1, TimerCallback overCallback = {});

    int AddFrameTask(TimerCallback callback, int delayFrame, int count = 1);
    bool DeleteFrameTask(int taskId);
    bool ReplaceFrameTask(int taskId, TimerCallback callback, int delayFrame, int count = 1);

    int AddTimeCountDownTask(TimerCallback callback, double delay, ETimeUnit timeUnit, double overTime,
                             TimerCallback overCallback = {});
    bool DeleteCountDownTimeTask(int taskId);
    bool ReplaceCountDownTimeTask(int taskId, TimerCallback callback, double delay, ETimeUnit timeUnit, double overTime,
                                  TimerCallback overCallback = {});

    // --- running
    /// One tick: time tasks, then frame tasks, then count-downs; nothing while paused.
    void Update();
    void Pause();
    /// Unpauses and moves every time and count-down task later by the time spent paused.
    void Continue();
    /// Unpauses without moving anything: time spent paused counts as elapsed.
    void Start();
    void Clear();
    bool IsPaused() const { return mIsPause; }

    // --- wall clock
    /// Local now as "yyyy/MM/dd_HH:mm:ss"; GetUtcTimeStr gives universal now in the same form.
    std::string GetLocalTimeStr() const;
    std::string GetUtcTimeStr() const;
    TimeSpan GetUtcTimeSpan() const;
    /// `time` in `timeUnit` from now, on the local-epoch millisecond scale of the count-down texts.
    double GetDestLocalTime(double time, ETimeUnit timeUnit);
    /// "HH:mm:ss" to a destination (hours not capped, each part two digits at least, own sign when past).
    std::string GetLocalTimeCountDown(double destTime);
    /// "mm:ss" to a destination, minutes not capped.
    std::string GetTimeCountDownMinute(double destTime);
    bool IsCountDownOverTime(double destTime) const;

    int Year() const;
    int Month() const;
    /// 0 for Sunday to 6 for Saturday.
    int Week() const;
    int Day() const;
    /// Milliseconds on the local-epoch scale, advancing monotonically (for measuring durations).
    double MilliSeconds() const;

    // --- inspection
    size_t TimeTaskCount() const { return mTimeTaskList.size() + mTmpTimeTaskList.size(); }
    size_t FrameTaskCount() const { return mFrameTaskList.size() + mTmpFrameTaskList.size(); }
    size_t CountDownTaskCount() const { return mTimeCountDownTaskList.size() + mTmpTimeCountDownTaskList.size(); }
    /// True while the id is issued to a task (or finished this tick).
    bool IsIdReserved(int taskId) const;

private:
    friend struct ETimerTestAccess;

    int GetTaskId();
    void RecycleTaskId();
    void CheckTimeTask();
    void CheckFrameTask();
    void CheckTimeCountDownTask();
    /// Runs the due tasks of a time or frame list: a task on its last run is removed (its over callback
    /// runs after), any other counts one run down and `repeat` moves its next run on.
    template <class Task, class Due, class Repeat>
    void RunDueTasks(std::vector<Task>& list, Due due, Repeat repeat);
    double GetTimeUnitMilliseconds(double time, ETimeUnit timeUnit);
    /// Local wall-clock milliseconds since 1970-01-01 00:00 local.
    double GetLocalEpochMilliseconds() const;
    double GetGameMilliseconds() const;
    /// The universal span in milliseconds.
    double GetUTCMilliseconds() const;
    void LogMsg(const std::string& text) const;
    void RunGuarded(const TimerCallback& callback) const;
    void ReleaseId(int taskId);
    /// Span from local now to the destination, in whole seconds (truncated toward zero).
    long long CountDownSeconds(double destTime) const;

    LogHook mTimerLog;
    static std::mutex mIdLock;
    double mNowTime = 0;
    int mTaskId = 0;
    std::vector<int> mTaskIdList;
    std::vector<int> mTaskIdRecycleList;
    std::vector<ETimeTask> mTmpTimeTaskList, mTimeTaskList;
    int mFrameCounter = 0;
    std::vector<EFrameTask> mTmpFrameTaskList, mFrameTaskList;
    std::vector<ETimeCountDownTask> mTmpTimeCountDownTaskList, mTimeCountDownTaskList;
    bool mIsPause = false;
    double mPauseStartTime = 0;
    std::string mCountDownSb;

    uint64_t mNextSerial = 1;
    double mAnchorLocalMs = 0;  // MilliSeconds() = anchor + monotonic time since the anchor
    double mAnchorMonotonic = 0;
};
