/*
 * Holds the energy points and the two energy times, and marks the record dirty on each change.
 */
#include "data/save/EnergyLocalData.h"

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"

void EnergyLocalData::Init() {
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    if (!config) engine::Log::Error("GlobalConfig is null: a new player's energy starts at 0");
    // Without the config the record still gets defined values: 0 points and both times at the
    // never date.
    mEnergy = config ? config->EnergyMax : 0;
    mLastEnergyReduceTime = PlayerEnergyInitialDateTime;
    mEndInfiniteEnergyTime = PlayerEnergyInitialDateTime;
    SetDirty();
}

void EnergyLocalData::SetEnergy(int value) {
    mEnergy = value;
    SetDirty();
}

void EnergyLocalData::SetLastEnergyReduceTime(const DateTime& value) {
    mLastEnergyReduceTime = value;
    SetDirty();
}

void EnergyLocalData::SetEndInfiniteEnergyTime(const DateTime& value) {
    mEndInfiniteEnergyTime = value;
    SetDirty();
}

void EnergyLocalData::EnterInfiniteEnergy(const DateTime& dateTime) {
    SetEnergy(-1);
    SetEndInfiniteEnergyTime(dateTime);
}

// Moves only the end time and leaves mEnergy as it is. With the never date stored, adding 30
// minutes at 10:00 gives 10:30; a stored end of 11:00 becomes 11:30.
void EnergyLocalData::AddUnlimitedEnergyMoreTime(TimeSpan addTime) {
    if (mEndInfiniteEnergyTime == PlayerEnergyInitialDateTime) SetEndInfiniteEnergyTime(DateTime::Now());
    SetEndInfiniteEnergyTime(mEndInfiniteEnergyTime + addTime);
}
