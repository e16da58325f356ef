/*
 * Passes timer calls on to the ETimer held in mTimer, so ids, results and repeat rules are those
 * of ETimer. The Get methods at the end return nothing; they write what they read to the info log.
 */
#include "framework/timer/TimerSys.h"

#include <utility>

#include "engine/Log.h"

int TimerSys::AddTimeTask(TimerCallback callback, float delay, ETimeUnit timeUnit, int count,
                          TimerCallback overCallback) {
    // The float delay widens to double before ETimer converts the unit, so 0.1 in SECOND becomes
    // about 100.0000015 ms.
    return mTimer.AddTimeTask(std::move(callback), delay, timeUnit, count, std::move(overCallback));
}

bool TimerSys::ReplaceTimeTask(int taskId, TimerCallback callback, float delay, ETimeUnit timeUnit, int count,
                               TimerCallback overCallback) {
    return mTimer.ReplaceTimeTask(taskId, std::move(callback), delay, timeUnit, count, std::move(overCallback));
}

int TimerSys::AddFrameTask(TimerCallback callback, int delayFrame, int count) {
    return mTimer.AddFrameTask(std::move(callback), delayFrame, count);
}

bool TimerSys::ReplaceFrameTask(int taskId, TimerCallback callback, int delayFrame, int count) {
    return mTimer.ReplaceFrameTask(taskId, std::move(callback), delayFrame, count);
}

int TimerSys::AddTimeCountDownTask(TimerCallback callback, float delay, ETimeUnit timeUnit, float overTime,
                                   TimerCallback overCallback) {
    // timeUnit applies to both delay and overTime.
    return mTimer.AddTimeCountDownTask(std::move(callback), delay, timeUnit, overTime, std::move(overCallback));
}

bool TimerSys::ReplaceTimeCountDownTask(int taskId, TimerCallback callback, float delay, ETimeUnit timeUnit,
                                        float overTime, TimerCallback overCallback) {
    // An id made by another Add method gives false, since ETimer searches only its count-down
    // lists here.
    return mTimer.ReplaceCountDownTimeTask(taskId, std::move(callback), delay, timeUnit, overTime,
                                           std::move(overCallback));
}

void TimerSys::GetYear() const { engine::Log::Info("Year: " + std::to_string(mTimer.Year())); }
void TimerSys::GetMonth() const { engine::Log::Info("Month: " + std::to_string(mTimer.Month())); }
void TimerSys::GetWeek() const { engine::Log::Info("Week: " + std::to_string(mTimer.Week())); }
void TimerSys::GetDay() const { engine::Log::Info("Day: " + std::to_string(mTimer.Day())); }
// The label means Greenwich time, and the text is universal time, despite the Local in the
// method's name.
void TimerSys::GetUtcLocalTime() const { engine::Log::Info("格林威治时间： " + mTimer.GetUtcTimeStr()); }
void TimerSys::GetLocalTimeStr() const { engine::Log::Info("本地时间： " + mTimer.GetLocalTimeStr()); }
