/*
 * Schedules callbacks by game time, by tick and by step-wise count-down, and formats wall-clock
 * times. The Add methods put a task with a fresh serial in a pending list and reserve its id;
 * Update then runs three checks, which join the pending tasks, run what is due and queue finished
 * ids for recycling. Callbacks run in the middle of a walk over a live list and may change it, so
 * the walk finds its task again by serial afterwards. The three kinds share the id counter and
 * both id lists.
 */
#include "framework/timer/ETimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"

std::mutex ETimer::mIdLock;

namespace {

// GetTaskId wraps to 0 on reaching this value, so its mTaskId + 1 cannot overflow an int.
constexpr int MaxTaskId = 2147483646;

struct Civil {
    int year, month, day, hour, minute, second, weekday;
};

// Splits the time point as it stands, with no time-zone step. Rounding down with floor keeps the
// time of day non-negative for moments before 1970.
Civil ToCivil(std::chrono::system_clock::time_point tp) {
    using namespace std::chrono;
    auto days = floor<std::chrono::days>(tp);
    year_month_day ymd{days};
    hh_mm_ss<seconds> tod{floor<seconds>(tp - days)};
    return Civil{int(ymd.year()),
                 static_cast<int>(unsigned(ymd.month())),
                 static_cast<int>(unsigned(ymd.day())),
                 static_cast<int>(tod.hours().count()),
                 static_cast<int>(tod.minutes().count()),
                 static_cast<int>(tod.seconds().count()),
                 static_cast<int>(weekday{days}.c_encoding())};
}

std::string FormatDateTime(std::chrono::system_clock::time_point tp) {
    Civil c = ToCivil(tp);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d_%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return buf;
}

// A number with at least two digits, the sign in front ("05", "-05", "100").
void AppendTwoDigits(std::string& out, long long value) {
    if (value < 0) out += '-';
    // Negating in unsigned arithmetic also works for the lowest long long, whose positive
    // counterpart does not fit the signed type.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

template <class Task>
typename std::vector<Task>::iterator FindById(std::vector<Task>& list, int id) {
    return std::find_if(list.begin(), list.end(), [id](const Task& t) { return t.Id == id; });
}

// Position of the task with this serial, or list.size() when it is gone. A replaced task keeps its
// id but gets a new serial, so a search by id would mistake the replacement for the task that just
// ran.
template <class Task>
size_t FindSerial(const std::vector<Task>& list, uint64_t serial) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Serial == serial) return i;
    return list.size();
}

/// Removes the task with that id from the live or the pending list; false when neither holds it.
template <class Task>
bool EraseById(std::vector<Task>& live, std::vector<Task>& pending, int id) {
    for (auto* list : {&live, &pending}) {
        auto it = FindById(*list, id);
        if (it != list->end()) {
            list->erase(it);
            return true;
        }
    }
    return false;
}

/// Puts task in the place of the live or pending task with its id, as a new task (next serial).
template <class Task>
bool ReplaceById(std::vector<Task>& live, std::vector<Task>& pending, Task task, uint64_t& nextSerial) {
    for (auto* list : {&live, &pending}) {
        auto it = FindById(*list, task.Id);
        if (it != list->end()) {
            // A serial is used up only on a match. Taken during a check, it is at or above that
            // check's starting value, which makes the check skip the replacement.
            task.Serial = nextSerial++;
            *it = std::move(task);
            return true;
        }
    }
    return false;
}

// Keeps the order in which tasks were added. Must run before a check starts its walk, since
// push_back may reallocate the live list and break references into it.
template <class Task>
void JoinPending(std::vector<Task>& pending, std::vector<Task>& live) {
    if (pending.empty()) return;
    std::vector<Task> joining;
    joining.swap(pending);
    for (Task& t : joining) live.push_back(std::move(t));
}

}  // namespace

ETimer::ETimer() : mTimerLog([](const std::string& text) { engine::Log::Error(text); }) {
    mAnchorLocalMs = GetLocalEpochMilliseconds();
    mAnchorMonotonic = engine::Clock::MonotonicSeconds();
}

// ---------------------------------------------------------------- ids

int ETimer::GetTaskId() {
    std::lock_guard<std::mutex> lock(mIdLock);
    for (;;) {
        mTaskId = mTaskId == MaxTaskId ? 0 : mTaskId + 1;
        // The id is only picked here; the Add methods put it in mTaskIdList themselves. The first
        // call gives 1, because the counter is raised before the test.
        if (std::find(mTaskIdList.begin(), mTaskIdList.end(), mTaskId) == mTaskIdList.end()) return mTaskId;
    }
}

// Frees the id of a deleted task at once, whereas a finished task's id waits for RecycleTaskId at
// the end of Update.
void ETimer::ReleaseId(int taskId) {
    std::lock_guard<std::mutex> lock(mIdLock);
    auto it = std::find(mTaskIdList.begin(), mTaskIdList.end(), taskId);
    if (it != mTaskIdList.end()) mTaskIdList.erase(it);
}

void ETimer::RecycleTaskId() {
    std::lock_guard<std::mutex> lock(mIdLock);
    for (int id : mTaskIdRecycleList) {
        auto it = std::find(mTaskIdList.begin(), mTaskIdList.end(), id);
        if (it != mTaskIdList.end()) mTaskIdList.erase(it);
    }
    mTaskIdRecycleList.clear();
}

bool ETimer::IsIdReserved(int taskId) const {
    return std::find(mTaskIdList.begin(), mTaskIdList.end(), taskId) != mTaskIdList.end();
}

// ---------------------------------------------------------------- helpers

double ETimer::GetTimeUnitMilliseconds(double time, ETimeUnit timeUnit) {
    switch (timeUnit) {
        case ETimeUnit::MILLISECOND:
            return time;
        case ETimeUnit::SECOND:
            return time * 1000;
        case ETimeUnit::MINUTE:
            return time * 1000 * 60;
        case ETimeUnit::HOUR:
            return time * 1000 * 60 * 60;
        case ETimeUnit::DAY:
            return time * 1000 * 60 * 60 * 24;
    }
    // Reached only by a value outside the enum; the number is then taken as milliseconds.
    LogMsg("TimeUnit Type Error...");
    return time;
}

double ETimer::GetGameMilliseconds() const { return engine::Time::timeAsDouble() * 1000.0; }

double ETimer::GetLocalEpochMilliseconds() const {
    using namespace std::chrono;
    return duration<double, std::milli>(engine::Clock::LocalNow().time_since_epoch()).count();
}

void ETimer::LogMsg(const std::string& text) const {
    if (mTimerLog) mTimerLog(text);
}

void ETimer::RunGuarded(const TimerCallback& callback) const {
    // An empty callback is allowed: RunDueTasks still counts the run, so such a task can serve
    // just to reach its over callback.
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        LogMsg(e.what());
    } catch (...) {
        LogMsg("unknown exception in a timer callback");
    }
}

// ---------------------------------------------------------------- time tasks

int ETimer::AddTimeTask(TimerCallback callback, double delay, ETimeUnit timeUnit, int count,
                        TimerCallback overCallback) {
    // With game time at 5000 ms, a delay of 2 in SECOND becomes 2000 and the task is due at 7000.
    delay = GetTimeUnitMilliseconds(delay, timeUnit);
    int id = GetTaskId();
    mNowTime = GetGameMilliseconds();
    ETimeTask task(id, std::move(callback), mNowTime + delay, delay, count, std::move(overCallback));
    task.Serial = mNextSerial++;
    mTmpTimeTaskList.push_back(std::move(task));
    mTaskIdList.push_back(id);
    return id;
}

bool ETimer::DeleteTimeTask(int taskId) {
    if (!EraseById(mTimeTaskList, mTmpTimeTaskList, taskId)) return false;
    ReleaseId(taskId);
    return true;
}

bool ETimer::ReplaceTimeTask(int taskId, TimerCallback callback, double delay, ETimeUnit timeUnit, int count,
                             TimerCallback overCallback) {
    delay = GetTimeUnitMilliseconds(delay, timeUnit);
    mNowTime = GetGameMilliseconds();
    return ReplaceById(mTimeTaskList, mTmpTimeTaskList,
                       ETimeTask(taskId, std::move(callback), mNowTime + delay, delay, count, std::move(overCallback)),
                       mNextSerial);
}

template <class Task, class Due, class Repeat>
void ETimer::RunDueTasks(std::vector<Task>& list, Due due, Repeat repeat) {
    // Tasks built during this check (a replacement put in place by a callback) wait for the next tick.
    const uint64_t fresh = mNextSerial;
    size_t i = 0;
    while (i < list.size()) {
        Task& task = list[i];
        if (task.Serial >= fresh || !due(task)) {
            ++i;
            continue;
        }
        const uint64_t serial = task.Serial;
        TimerCallback callback = task.CallBack();  // the callback may delete or replace its own task
        RunGuarded(callback);
        // A callback that deletes an earlier task shifts this one down, say from place 3 to 2; pos
        // is then 2 and the walk goes on at 3, the next unvisited task.
        size_t pos = FindSerial(list, serial);
        if (pos == list.size()) continue;  // gone: whatever moved into this place is next
        Task& self = list[pos];
        if (self.Count == 1) {
            // The erase destroys the task, so the over callback is moved out and the id queued
            // first. The over callback runs last and finds its task already gone. Frame tasks have
            // no OverCallback member, so over stays empty for them.
            TimerCallback over;
            if constexpr (requires { self.OverCallback; }) over = std::move(self.OverCallback);
            mTaskIdRecycleList.push_back(self.Id);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(pos));
            i = pos;
            if (over) over();
        } else {
            // A Count of 0 is left alone and so repeats without end; 3 goes to 2, then 1, and the
            // run at 1 removes the task.
            if (self.Count != 0) --self.Count;
            repeat(self);
            i = pos + 1;
        }
    }
}

void ETimer::CheckTimeTask() {
    JoinPending(mTmpTimeTaskList, mTimeTaskList);
    mNowTime = GetGameMilliseconds();
    // A task is due at exactly DestTime as well as after it. The next run is set from the old
    // DestTime, not from now: due at 100 with a delay of 100 but first checked at 350, it runs
    // once and moves to 200, still due on the next tick.
    RunDueTasks(
        mTimeTaskList, [this](const ETimeTask& task) { return !(mNowTime < task.DestTime); },
        [](ETimeTask& task) { task.DestTime += task.Delay; });
}

// ---------------------------------------------------------------- frame tasks

int ETimer::AddFrameTask(TimerCallback callback, int delayFrame, int count) {
    int id = GetTaskId();
    // At counter 10 a delay of 1 gives 11, which the next CheckFrameTask reaches. That is still
    // the same Update when a time task's callback adds it, since time tasks are checked first.
    EFrameTask task(id, std::move(callback), mFrameCounter + delayFrame, delayFrame, count);
    task.Serial = mNextSerial++;
    mTmpFrameTaskList.push_back(std::move(task));
    mTaskIdList.push_back(id);
    return id;
}

bool ETimer::DeleteFrameTask(int taskId) {
    if (!EraseById(mFrameTaskList, mTmpFrameTaskList, taskId)) return false;
    ReleaseId(taskId);
    return true;
}

bool ETimer::ReplaceFrameTask(int taskId, TimerCallback callback, int delayFrame, int count) {
    return ReplaceById(mFrameTaskList, mTmpFrameTaskList,
                       EFrameTask(taskId, std::move(callback), mFrameCounter + delayFrame, delayFrame, count),
                       mNextSerial);
}

void ETimer::CheckFrameTask() {
    JoinPending(mTmpFrameTaskList, mFrameTaskList);
    // Stands still while paused, because Update then returns early; this is why Continue has no
    // frame tasks to move.
    ++mFrameCounter;
    RunDueTasks(
        mFrameTaskList, [this](const EFrameTask& task) { return !(mFrameCounter < task.DestFrame); },
        [](EFrameTask& task) { task.DestFrame += task.DelayFrame; });
}

// ---------------------------------------------------------------- count-down tasks

int ETimer::AddTimeCountDownTask(TimerCallback callback, double delay, ETimeUnit timeUnit, double overTime,
                                 TimerCallback overCallback) {
    delay = GetTimeUnitMilliseconds(delay, timeUnit);
    // Both figures share one unit: a delay of 1 and an overTime of 3 in SECOND become 1000 and
    // 3000, giving three runs.
    overTime = GetTimeUnitMilliseconds(overTime, timeUnit);
    int id = GetTaskId();
    mNowTime = GetGameMilliseconds();
    ETimeCountDownTask task(id, std::move(callback), mNowTime + delay, delay, overTime, std::move(overCallback));
    task.Serial = mNextSerial++;
    mTmpTimeCountDownTaskList.push_back(std::move(task));
    mTaskIdList.push_back(id);
    return id;
}

bool ETimer::DeleteCountDownTimeTask(int taskId) {
    if (!EraseById(mTimeCountDownTaskList, mTmpTimeCountDownTaskList, taskId)) return false;
    ReleaseId(taskId);
    return true;
}

bool ETimer::ReplaceCountDownTimeTask(int taskId, TimerCallback callback, double delay, ETimeUnit timeUnit,
                                      double overTime, TimerCallback overCallback) {
    delay = GetTimeUnitMilliseconds(delay, timeUnit);
    overTime = GetTimeUnitMilliseconds(overTime, timeUnit);
    mNowTime = GetGameMilliseconds();
    return ReplaceById(
        mTimeCountDownTaskList, mTmpTimeCountDownTaskList,
        ETimeCountDownTask(taskId, std::move(callback), mNowTime + delay, delay, overTime, std::move(overCallback)),
        mNextSerial);
}

void ETimer::CheckTimeCountDownTask() {
    JoinPending(mTmpTimeCountDownTaskList, mTimeCountDownTaskList);
    mNowTime = GetGameMilliseconds();
    const uint64_t fresh = mNextSerial;
    size_t i = 0;
    while (i < mTimeCountDownTaskList.size()) {
        ETimeCountDownTask& task = mTimeCountDownTaskList[i];
        if (task.Serial >= fresh) {
            ++i;
            continue;
        }
        // Tested before the due time, so the end does not wait for another step. After its last
        // run a task stays listed until the next check, where this branch ends it: 2500 with steps
        // of 1000 goes to 1500, 500, -500, three runs, and then finishes.
        if (task.OverTime <= 0 || task.Delay <= 0) {
            // Over callback and id are saved before the erase destroys the task; i is not raised
            // because the following task has moved into this place.
            TimerCallback over = std::move(task.OverCallback);
            int id = task.Id;
            mTimeCountDownTaskList.erase(mTimeCountDownTaskList.begin() + static_cast<std::ptrdiff_t>(i));
            if (over) over();
            mTaskIdRecycleList.push_back(id);
            continue;
        }
        if (mNowTime < task.DestTime) {
            ++i;
            continue;
        }
        const uint64_t serial = task.Serial;
        TimerCallback callback = task.CallBack();
        RunGuarded(callback);
        size_t pos = FindSerial(mTimeCountDownTaskList, serial);
        if (pos == mTimeCountDownTaskList.size()) continue;
        ETimeCountDownTask& self = mTimeCountDownTaskList[pos];
        self.OverTime -= self.Delay;
        self.DestTime += self.Delay;
        i = pos + 1;
    }
}

// ---------------------------------------------------------------- running

void ETimer::Update() {
    // Tested once per tick: a callback that calls Pause does not stop the remaining checks of the
    // tick under way.
    if (mIsPause) return;
    CheckTimeTask();
    CheckFrameTask();
    CheckTimeCountDownTask();
    if (!mTaskIdRecycleList.empty()) RecycleTaskId();
}

void ETimer::Pause() {
    if (mIsPause) return;
    mIsPause = true;
    mPauseStartTime = GetGameMilliseconds();
}

void ETimer::Continue() {
    if (!mIsPause) return;
    double paused = GetGameMilliseconds() - mPauseStartTime;
    // Pending tasks shift as well as live ones. Paused from 5000 to 7000, a task due at 5500 moves
    // to 7500 and still has 500 ms to go.
    for (auto* list : {&mTimeTaskList, &mTmpTimeTaskList})
        for (ETimeTask& t : *list) t.DestTime += paused;
    for (auto* list : {&mTimeCountDownTaskList, &mTmpTimeCountDownTaskList})
        for (ETimeCountDownTask& t : *list) t.DestTime += paused;
    mIsPause = false;
}

void ETimer::Start() { mIsPause = false; }

void ETimer::Clear() {
    // Called from a time or frame callback, this empties the list being walked; RunDueTasks then
    // finds no serial and its loop ends.
    mTmpTimeTaskList.clear();
    mTimeTaskList.clear();
    mTmpFrameTaskList.clear();
    mFrameTaskList.clear();
    std::lock_guard<std::mutex> lock(mIdLock);
    mTaskIdRecycleList.clear();
    // Count-downs keep running, so their ids stay issued.
    mTaskIdList.clear();
    for (auto* list : {&mTimeCountDownTaskList, &mTmpTimeCountDownTaskList})
        for (const ETimeCountDownTask& t : *list) mTaskIdList.push_back(t.Id);
}

// ---------------------------------------------------------------- wall clock

double ETimer::MilliSeconds() const {
    return mAnchorLocalMs + (engine::Clock::MonotonicSeconds() - mAnchorMonotonic) * 1000.0;
}

std::string ETimer::GetLocalTimeStr() const { return FormatDateTime(engine::Clock::LocalNow()); }

std::string ETimer::GetUtcTimeStr() const { return FormatDateTime(engine::Clock::UtcNow()); }

ETimer::TimeSpan ETimer::GetUtcTimeSpan() const {
    return std::chrono::duration_cast<TimeSpan>(engine::Clock::UtcNow().time_since_epoch());
}

double ETimer::GetUTCMilliseconds() const {
    using namespace std::chrono;
    return duration<double, std::milli>(engine::Clock::UtcNow().time_since_epoch()).count();
}

double ETimer::GetDestLocalTime(double time, ETimeUnit timeUnit) {
    return GetTimeUnitMilliseconds(time, timeUnit) + GetLocalEpochMilliseconds();
}

long long ETimer::CountDownSeconds(double destTime) const {
    using namespace std::chrono;
    // The destination is taken to the whole millisecond; now keeps its full precision.
    long long destUs = std::llround(destTime) * 1000LL;
    // With a destination of 10000 ms and now at 7400.5 ms, 10000000 - 7400500 = 2599500
    // microseconds, cut to 2 s; 1.5 s past gives -1.
    long long nowUs = duration_cast<microseconds>(engine::Clock::LocalNow().time_since_epoch()).count();
    return (destUs - nowUs) / 1000000LL;
}

std::string ETimer::GetLocalTimeCountDown(double destTime) {
    long long s = CountDownSeconds(destTime);
    // 3725 s gives 01:02:05. Division and remainder keep the sign, so 65 s past gives 00:-01:-05.
    mCountDownSb.clear();
    AppendTwoDigits(mCountDownSb, s / 3600);
    mCountDownSb += ':';
    AppendTwoDigits(mCountDownSb, (s / 60) % 60);
    mCountDownSb += ':';
    AppendTwoDigits(mCountDownSb, s % 60);
    return mCountDownSb;
}

std::string ETimer::GetTimeCountDownMinute(double destTime) {
    long long s = CountDownSeconds(destTime);
    mCountDownSb.clear();
    AppendTwoDigits(mCountDownSb, s / 60);
    mCountDownSb += ':';
    AppendTwoDigits(mCountDownSb, s % 60);
    return mCountDownSb;
}

bool ETimer::IsCountDownOverTime(double destTime) const {
    using namespace std::chrono;
    // Compared in microseconds, because CountDownSeconds already gives 0 when less than a second
    // is left. Exactly on the destination counts as over.
    long long destUs = std::llround(destTime) * 1000LL;
    long long nowUs = duration_cast<microseconds>(engine::Clock::LocalNow().time_since_epoch()).count();
    return destUs - nowUs <= 0;
}

int ETimer::Year() const { return ToCivil(engine::Clock::LocalNow()).year; }
int ETimer::Month() const { return ToCivil(engine::Clock::LocalNow()).month; }
int ETimer::Week() const { return ToCivil(engine::Clock::LocalNow()).weekday; }
int ETimer::Day() const { return ToCivil(engine::Clock::LocalNow()).day; }
