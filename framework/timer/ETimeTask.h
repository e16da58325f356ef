#pragma once
// Task records of the timer. The timer owns them; callers hold only ids.

#include <cstdint>
#include <functional>
#include <utility>

using TimerCallback = std::function<void()>;

/// Runs after a delay in game time, Count times (0 = for ever).
class ETimeTask {
public:
    ETimeTask(int taskId, TimerCallback callback, double destTimer, double delay, int count, TimerCallback overCallback)
        : Id(taskId),
          DestTime(destTimer),
          Delay(delay),
          Count(count),
          OverCallback(std::move(overCallback)),
          callBack_(std::move(callback)) {}

    int Id;
    const TimerCallback& CallBack() const { return callBack_; }
    double DestTime;  // game milliseconds at which the task is next due
    double Delay;     // milliseconds between runs
    int Count;        // runs left; 0 = for ever
    TimerCallback OverCallback;

    uint64_t Serial = 0;  // which build of the task this is (replacing makes a new one)

private:
    TimerCallback callBack_;
};

/// Runs after a number of timer ticks, Count times (0 = for ever).
class EFrameTask {
public:
    EFrameTask(int taskId, TimerCallback callback, int destFrame, int delayFrame, int count)
        : Id(taskId), DestFrame(destFrame), DelayFrame(delayFrame), Count(count), callBack_(std::move(callback)) {}

    int Id;
    const TimerCallback& CallBack() const { return callBack_; }
    int DestFrame;
    int DelayFrame;
    int Count;

    uint64_t Serial = 0;

private:
    TimerCallback callBack_;
};

/// Runs in steps of Delay until OverTime is used up, then its over callback.
class ETimeCountDownTask {
public:
    ETimeCountDownTask(int taskId, TimerCallback callback, double destTimer, double delay, double overTime,
                       TimerCallback overCallback)
        : Id(taskId),
          DestTime(destTimer),
          Delay(delay),
          OverTime(overTime),
          OverCallback(std::move(overCallback)),
          callBack_(std::move(callback)) {}

    int Id;
    const TimerCallback& CallBack() const { return callBack_; }
    double DestTime;
    double Delay;
    double OverTime;  // milliseconds still to count down
    TimerCallback OverCallback;

    uint64_t Serial = 0;

private:
    TimerCallback callBack_;
};
