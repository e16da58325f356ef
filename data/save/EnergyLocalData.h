#pragma once

#include "data/save/DateTime.h"
#include "data/save/LocalDataBase.h"
#include "data/save/PlayerEnergyInitialDateTime.h"

/// Energy points and the two times of the energy rules (kept by the energy service).
class EnergyLocalData : public TopLocalData<EnergyLocalData> {
public:
    static constexpr const char* Key = "energy_localdata";
    static constexpr bool MarkOnRead = true;

    /// Energy points; -1 while infinite energy runs.
    int Energy() const { return mEnergy; }
    void SetEnergy(int value);
    const DateTime& LastEnergyReduceTime() const { return mLastEnergyReduceTime; }
    void SetLastEnergyReduceTime(const DateTime& value);
    const DateTime& EndInfiniteEnergyTime() const { return mEndInfiniteEnergyTime; }
    void SetEndInfiniteEnergyTime(const DateTime& value);

    void SetLastReduceTime(const DateTime& dateTime) { SetLastEnergyReduceTime(dateTime); }
    /// Energy -1 until dateTime.
    void EnterInfiniteEnergy(const DateTime& dateTime);
    /// Extends infinite energy by addTime, starting from now when none runs (the end is the never date).
    void AddUnlimitedEnergyMoreTime(TimeSpan addTime);

protected:
    void Init() override;

private:
    int mEnergy = 0;
    DateTime mLastEnergyReduceTime;
    DateTime mEndInfiniteEnergyTime;

    KM_JSON_NAMED_FRIEND(EnergyLocalData, (Energy, mEnergy), (LastEnergyReduceTime, mLastEnergyReduceTime),
                         (EndInfiniteEnergyTime, mEndInfiniteEnergyTime))
};
