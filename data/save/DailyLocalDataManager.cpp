#include "data/save/DailyLocalDataManager.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

void DailyLocalDataManager::Init() {
    mDailyLocalDataList.clear();
    if (const std::vector<DailyData>* rows = Kettlemoor::CommonFormManager::GetDailyDataList()) {
        for (const DailyData& row : *rows) {
            mDailyLocalDataList.emplace_back(
                row.Id, mDailyLocalDataList.empty() ? DailyRewardState::Unlocked : DailyRewardState::Locked);
        }
    } else {
        engine::Log::Error("FormDaily is null");
    }
    const DateTime today = InitialDateTime().AddDays(DayOf(DateTime::Now()));
    mFirstOpenAppTime = today;
    mLastOpenAppTime = today;
    engine::Prefs::DeleteKey(FurthestDayKey);  // a day left by a lost record belongs to no states here
    SetDirty();
}

void DailyLocalDataManager::SetFirstOpenAppTime(const DateTime& value) {
    mFirstOpenAppTime = value;
    SetDirty();
}

void DailyLocalDataManager::SetLastOpenAppTime(const DateTime& value) {
    mLastOpenAppTime = value;
    SetDirty();
}

void DailyLocalDataManager::SetDailyLocalDataList(std::vector<DailyLocalData> value) {
    mDailyLocalDataList = std::move(value);
    SetDirty();
}

DailyLocalData* DailyLocalDataManager::GetData(int id) {
    for (DailyLocalData& entry : mDailyLocalDataList) {
        if (entry.Id() == id) return &entry;
    }
    return nullptr;
}

void DailyLocalDataManager::SeekLocalData(const std::function<bool(DailyLocalData&)>& callback) {
    if (!callback) return;
    for (DailyLocalData& entry : mDailyLocalDataList) {
        if (callback(entry)) return;
    }
}

void DailyLocalDataManager::SetStateAt(int position, DailyRewardState state) {
    // A table shorter than the cycle has no entry for the later days; those days are skipped.
    if (position < 0 || position >= static_cast<int>(mDailyLocalDataList.size())) return;
    mDailyLocalDataList[static_cast<size_t>(position)].SetState(state);
}

void DailyLocalDataManager::RefreshDailyRewardInfo() {
    const int loopDay = LoopDay();
    const int n = DayOf(DateTime::Now());
    const int f = DayOf(mFirstOpenAppTime);
    // The states belong to the furthest day a refresh has seen, which a clock set back leaves behind
    // the last refresh's day; counting from that one, going back and forward over a cycle boundary
    // never starts the cycle again and so never reopens a collected day.
    const int l = DayOf(mLastOpenAppTime);
    const int furthest = std::max(l, engine::Prefs::GetInt(FurthestDayKey, l));
    if (n < furthest) {
        mLastOpenAppTime = InitialDateTime().AddDays(n);
        engine::Prefs::SetInt(FurthestDayKey, furthest);
        SetDirty();
        return;
    }
    const int cycle = (n - f) % loopDay;  // truncated: negative while the clock is before the first day
    const int gap = n - furthest;

    if (gap >= loopDay || cycle - gap < 0) {
        // A new cycle began since the last refresh.
        for (DailyLocalData& entry : mDailyLocalDataList) entry.SetState(DailyRewardState::Locked);
        if (cycle >= 0) {
            for (int p = 0; p < cycle; ++p) SetStateAt(p, DailyRewardState::Missing);
            SetStateAt(cycle, DailyRewardState::Unlocked);
        }
    } else {
        // The days since the last refresh, today included; nothing when gap <= 0.
        for (int p = cycle - gap + 1; p <= cycle; ++p) {
            if (p == cycle) {
                // Today opens only from Locked or Missing: a day already collected stays collected when
                // the clock was set back and forward again.
                if (p >= 0 && p < static_cast<int>(mDailyLocalDataList.size())) {
                    const DailyRewardState today = mDailyLocalDataList[static_cast<size_t>(p)].State();
                    if (today == DailyRewardState::Locked || today == DailyRewardState::Missing)
                        SetStateAt(p, DailyRewardState::Unlocked);
                }
            } else if (p >= 0 && p < static_cast<int>(mDailyLocalDataList.size()) &&
                       mDailyLocalDataList[static_cast<size_t>(p)].State() == DailyRewardState::Locked) {
                SetStateAt(p, DailyRewardState::Missing);
            }
        }
    }
    mLastOpenAppTime = InitialDateTime().AddDays(n);
    engine::Prefs::SetInt(FurthestDayKey, n);
    SetDirty();
}
