#pragma once

#include <memory>

#include "data/save/GlobalData.h"
#include "data/save/LocalData.h"
#include "framework/singleton/MonoSingletonPersistent.h"

/// Owner of the player's state: the save records (LocalData) and the run state (GlobalData).
/// Loads the records once at start-up, repairs saves of older versions and writes the changed
/// records at most once per frame.
class DataManager : public MonoSingletonPersistent<DataManager> {
    KM_COMPONENT(DataManager)
    static constexpr const char* TypeFullName = "DataManager";

    /// The registered data manager, or null; unlike Instance() it never makes one.
    static DataManager* Current() { return _instance.Get(); }
    /// The current data manager's save root, or null.
    static LocalData* CurrentLocalData() {
        DataManager* manager = Current();
        return manager ? manager->LocalDataAgent() : nullptr;
    }

    GlobalData* GlobalDataAgent() const { return _globalData.get(); }
    LocalData* LocalDataAgent() const { return _localData.get(); }

    /// A new run state and an empty save root; loads nothing.
    void Init();
    /// Loads every record, then repairs saves written by older versions of the game.
    void InitLocalData();
    /// The save pass, as run every frame.
    void LocalDataUpdate() { SaveLocalData(); }
    /// Some record changed since the last save pass.
    void SetDirty() { mIsDirty = true; }
    bool IsDirty() const { return mIsDirty; }
    /// No record is written from now on, not even on the way out (the store is about to be erased).
    void StopSaving() { mStopped = true; }

protected:
    void Update() override;
    /// A change made after this frame's save pass (or just before a quit) is written on the way out.
    void OnDestroy() override;

private:
    void SaveLocalData();
    void OldPlayerLocalDataReadjust();
    void LocalDataReadjust_WorldLocalData();
    void LocalDataReadjust_KeyTaskLocalData();
    void LocalDataReadjust_GuideLocalData();

    std::unique_ptr<GlobalData> _globalData;
    std::unique_ptr<LocalData> _localData;
    bool mIsDirty = false;
    bool mStopped = false;
};
