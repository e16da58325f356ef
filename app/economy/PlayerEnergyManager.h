#pragma once
// The energy budget that gates playing a level: spent when a level is lost or abandoned, recovered one
// point per EnergyRecoveryTime seconds of local wall-clock time up to EnergyMax, bought, granted, or
// replaced for a while by infinite energy (energy -1).
//
// Recovery is always counted from the record's LastEnergyReduceTime, so time spent with the game closed
// or suspended counts. While the map's energy counter is on screen a 1 s timer task keeps the counter
// current (ResEnergyChangeEvent); at most one such task exists.

#include <string>

#include "app/event/AddEnergyEvent.h"
#include "app/event/RecoveryAllEnergyEvent.h"
#include "app/event/RefreshEnergySystemEvent.h"
#include "data/save/DateTime.h"
#include "data/save/PlayerEnergyInitialDateTime.h"
#include "framework/event/IEventHandler.h"
#include "framework/singleton/Singleton.h"

class EnergyLocalData;
class ShopItemData;

namespace Kettlemoor {

class PlayerEnergyManager : public Singleton<PlayerEnergyManager>,
                            public IEventHandler<RecoveryAllEnergyEvent>,
                            public IEventHandler<AddEnergyEvent>,
                            public IEventHandler<RefreshEnergySystemEvent> {
public:
    static constexpr const char* TypeFullName = "Kettlemoor.PlayerEnergyManager";

    /// The date that stands for never (1970-01-01 00:00:00, no zone).
    const DateTime InitialDateTime = PlayerEnergyInitialDateTime;

    /// Binds the energy record of the data manager's save root, copies the energy numbers of the global
    /// configuration and starts listening to the three energy requests. Without a configuration: an error
    /// line and the manager stays unbound.
    void Init();
    /// Stops listening to the three energy requests.
    void OnDestroy();

    /// The record's energy; 0 while unbound.
    int Energy() const;
    void SetEnergy(int value);
    int MaxEnergy() const { return mMaxEnergy; }
    void SetMaxEnergy(int value) { mMaxEnergy = value; }
    int EnergyRecoveryTime() const { return mEnergyRecoveryTime; }
    void SetEnergyRecoveryTime(int value) { mEnergyRecoveryTime = value; }
    int EnergyPrice() const { return mEnergyPrice; }
    void SetEnergyPrice(int value) { mEnergyPrice = value; }
    /// -1 in infinite mode; otherwise EnergyPrice × (MaxEnergy − energy), not clamped.
    int RefillEnergyPrice() const;

    /// True in infinite mode or with at least GlobalConfig.EnergyCost energy.
    bool CheckEnergy() const;
    bool IsInfiniteEnergy() const { return Energy() == -1; }

    /// Spends GlobalConfig.EnergyCost for a lost or abandoned level (recovery due so far is settled first).
    void ReduceEnergy();
    /// Adds energy without a cap; ignored in infinite mode.
    void FillEnergy(int energy);
    /// Raises energy to MaxEnergy when below it.
    void FillAllEnergy();
    /// Pays the shop row's price in its currency and adds its energy (the prop's Value × Count).
    bool BuyEnergy(const ShopItemData* shopItemData);

    /// Brings recovery up to date, raises ResEnergyChangeEvent and, while energy recovers or infinite
    /// energy runs, starts the 1 s task (a running one is deleted first).
    void StartShowRecoverEnergyCountDown();
    /// Deletes the running 1 s task, if any.
    void StopRecoverEnergyCountDown();

    /// Whole seconds from now to the end of infinite energy, truncated toward zero; negative once past.
    int GetInfiniteEnergyRemainTime();
    /// Infinite energy for `time` more seconds: from the current end while it still runs, else from now.
    void StartInfiniteEnergy(int time);
    /// Ends infinite energy with full energy.
    void StopInfiniteEnergy();

    /// "mm:ss" of a number of seconds (minutes not capped); "00:00" for 0 or less.
    static std::string GetCountDownStr(double countDown);

    void OnNotify(RecoveryAllEnergyEvent& msg) override;
    void OnNotify(AddEnergyEvent& msg) override;
    void OnNotify(RefreshEnergySystemEvent& msg) override;

    /// The running 1 s task's id; -1 when none runs.
    int TimeTaskId() const { return mTimeTaskID; }
    /// Seconds of progress toward the next point, as last computed.
    double RecoverEnergyTimeCount() const { return mRecoverEnergyTimeCount; }

private:
    friend class Singleton<PlayerEnergyManager>;
    PlayerEnergyManager() = default;

    /// The bound energy record (read from the data manager each time, so a reloaded record is followed).
    EnergyLocalData* Record() const;
    /// The bound record, or an error line and null.
    EnergyLocalData* RequireRecord() const;
    /// Progress := now − LastEnergyReduceTime, then one point per whole period up to MaxEnergy.
    void RecoverEnergy(const DateTime& now);
    void StartTimeTask(void (PlayerEnergyManager::*tick)());
    void RecoverTick();
    void InfiniteTick();
    static void RaiseEnergyChange();

    bool mIsBound = false;
    int mMaxEnergy = 0;
    int mEnergyRecoveryTime = 0;
    int mEnergyPrice = 0;
    int mTimeTaskID = -1;
    double mRecoverEnergyTimeCount = 0;
    int mInfiniteEnergyTimeCountDown = 0;
};

}  // namespace Kettlemoor
