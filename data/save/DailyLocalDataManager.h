#pragma once

#include <functional>
#include <vector>

#include "data/save/DailyLocalData.h"
#include "data/save/DateTime.h"
#include "data/save/LocalDataBase.h"
#include "data/save/SaveJson.h"

/// The seven-day sign-in: one entry per daily table row (position p is day p of the cycle) and the
/// days of the first start and of the last refresh. Brought up to the calendar at every load.
class DailyLocalDataManager : public TopLocalData<DailyLocalDataManager> {
public:
    static constexpr const char* Key = "daily_localdata_manager";
    static constexpr bool MarkOnRead = false;
    /// The furthest day (from the origin) a refresh has seen; kept beside the record so its text stays as it was.
    static constexpr const char* FurthestDayKey = "daily_furthest_open_day";

    /// The day-count origin, 1970-01-01 without zone. Written with the record, never read back.
    DateTime InitialDateTime() const { return mInitialDateTime.Get(); }
    /// Days in the cycle. Written with the record, never read back.
    int LoopDay() const { return mLoopDay.Get(); }

    /// Midnight (no zone) of the day the record was made.
    const DateTime& FirstOpenAppTime() const { return mFirstOpenAppTime; }
    void SetFirstOpenAppTime(const DateTime& value);
    /// Midnight (no zone) of the day of the last refresh.
    const DateTime& LastOpenAppTime() const { return mLastOpenAppTime; }
    void SetLastOpenAppTime(const DateTime& value);
    std::vector<DailyLocalData>& DailyLocalDataList() { return mDailyLocalDataList; }
    const std::vector<DailyLocalData>& DailyLocalDataList() const { return mDailyLocalDataList; }
    void SetDailyLocalDataList(std::vector<DailyLocalData> value);

    /// The first entry with that id, or null.
    DailyLocalData* GetData(int id);
    /// Calls callback on each entry in order until it answers true.
    void SeekLocalData(const std::function<bool(DailyLocalData&)>& callback);
    /// Moves the day states on to today's local date; marks the record dirty.
    void RefreshDailyRewardInfo();

protected:
    void Init() override;

private:
    /// Whole days from the origin to t, truncated toward zero.
    int DayOf(const DateTime& t) const { return (t - InitialDateTime()).Days(); }
    void SetStateAt(int position, DailyRewardState state);

    WriteOnly<DateTime> mInitialDateTime = DateTime(1970, 1, 1);
    WriteOnly<int> mLoopDay = 7;
    DateTime mFirstOpenAppTime;
    DateTime mLastOpenAppTime;
    std::vector<DailyLocalData> mDailyLocalDataList;

    KM_JSON_NAMED_FRIEND(DailyLocalDataManager, (InitialDateTime, mInitialDateTime), (LoopDay, mLoopDay),
                         (FirstOpenAppTime, mFirstOpenAppTime), (LastOpenAppTime, mLastOpenAppTime),
                         (DailyLocalDataList, mDailyLocalDataList))
};
