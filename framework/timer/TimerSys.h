#pragma once
// The game's timer service: one ETimer, ticked once per frame by the game (GameManager calls Start at
// the end of start-up, Update every frame and Clear when it goes). Delays arrive as floats.

#include <string>

#include "framework/singleton/Singleton.h"
#include "framework/timer/ETimer.h"

class TimerSys : public Singleton<TimerSys> {
public:
    void Start() { mTimer.Start(); }
    void Update() { mTimer.Update(); }
    void Pause() { mTimer.Pause(); }
    void Continue() { mTimer.Continue(); }
    void Clear() { mTimer.Clear(); }

    int AddTimeTask(TimerCallback callback, float delay, ETimeUnit timeUnit = ETimeUnit::MILLISECOND, int count = 1,
                    TimerCallback overCallback = {});
    bool DeleteTimeTask(int taskId) { return mTimer.DeleteTimeTask(taskId); }
    bool ReplaceTimeTask(int taskId, TimerCallback callback, float delay, ETimeUnit timeUnit = ETimeUnit::MILLISECOND,
                         int count = 1, TimerCallback overCallback = {});

    int AddFrameTask(TimerCallback callback, int delayFrame, int count = 1);
    bool DeleteFrameTask(int taskId) { return mTimer.DeleteFrameTask(taskId); }
    bool ReplaceFrameTask(int taskId, TimerCallback callback, int delayFrame, int count = 1);

    int AddTimeCountDownTask(TimerCallback callback, float delay, ETimeUnit timeUnit, float overTime,
                             TimerCallback overCallback = {});
    bool DeleteTimeCountDownTask(int taskId) { return mTimer.DeleteCountDownTimeTask(taskId); }
    bool ReplaceTimeCountDownTask(int taskId, TimerCallback callback, float delay, ETimeUnit timeUnit, float overTime,
                                  TimerCallback overCallback = {});

    /// Milliseconds on the local-epoch scale, advancing monotonically: subtract two readings to
    /// measure how long something took.
    double GetMilliSeconds() const { return mTimer.MilliSeconds(); }
    ETimer::TimeSpan GetUtcTimeSpan() const { return mTimer.GetUtcTimeSpan(); }
    double GetDestLocalTime(double time, ETimeUnit timeUnit) { return mTimer.GetDestLocalTime(time, timeUnit); }
    std::string GetLocalTimeCountDown(double destTime) { return mTimer.GetLocalTimeCountDown(destTime); }
    std::string GetTimeCountDownMinute(double destTime) { return mTimer.GetTimeCountDownMinute(destTime); }
    bool IsCountDownOverTime(double destTime) const { return mTimer.IsCountDownOverTime(destTime); }

    // Each writes one information line to the log.
    void GetYear() const;
    void GetMonth() const;
    void GetWeek() const;
    void GetDay() const;
    void GetUtcLocalTime() const;
    void GetLocalTimeStr() const;

    ETimer& Timer() { return mTimer; }

private:
    friend class Singleton<TimerSys>;
    TimerSys() = default;

    ETimer mTimer;
};
