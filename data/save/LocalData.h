#pragma once

#include <memory>
#include <vector>

#include "data/save/AudioLocalData.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DailyLocalDataManager.h"
#include "data/save/EndlessRewardLocalData.h"
#include "data/save/EnergyLocalData.h"
#include "data/save/GuideLocalData.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/PassCheckLocalDataManager.h"
#include "data/save/PropLocalDataManager.h"
#include "data/save/StageLocalDataManager.h"
#include "data/save/UpgradedItem.h"
#include "data/save/WorldLocalData.h"

/// The root of the save records; owned by the data manager. Records are handed out by pointer and
/// changed in place; the save pass writes the ones that changed.
class LocalData {
public:
    static constexpr const char* UpgradeItemKey = "upgrade_item_key";
    static constexpr const char* UnlockedCookerContentKey = "unlocked_cooker_content";

    /// Placeholders for the prop, world, stage, pass-check and daily slots (constructors only) and an
    /// empty upgrade list; Init replaces them.
    LocalData();

    /// Loads every record from the store: currency, energy, audio, upgrade list, props, stages,
    /// worlds, pass-check, daily (refreshed to today), guides, key tasks, endless reward.
    void Init();

    EnergyLocalData* EnergyLocalDataAgent() const { return _energyLocalData.get(); }
    CurrencyLocalData* CurrencyLocalDataAgent() const { return _currencyLocalData.get(); }
    AudioLocalData* AudioLocalDataAgent() const { return _audioLocalData.get(); }
    PropLocalDataManager* PropLocalDataManagerAgent() const { return _propLocalDataManager.get(); }
    WorldLocalData* WorldLocalDataAgent() const { return _worldLocalData.get(); }
    StageLocalDataManager* StageLocalDataManagerAgent() const { return _stageLocalDataManager.get(); }
    KeyTaskLocalData* KeyTaskLocalDataAgent() const { return _keyTaskLocalData.get(); }
    PassCheckLocalDataManager* PassCheckLocalDataManagerAgent() const { return _passCheckLocalDataManager.get(); }
    ::DailyLocalDataManager* DailyLocalDataManager() const { return _dailyLocalDataManager.get(); }
    GuideLocalData* GuideLocalDataAgent() const { return _guideLocalData.get(); }
    EndlessRewardLocalData* EndlessRewardLocalDataAgent() const { return _endlessRewardLocalData.get(); }

    // Reloads: each replaces the held record with a fresh read of the store.
    void LoadCurrencyLocalData();
    void LoadEnergyLocalData();
    void LoadAudioLocalData();
    void LoadUpgradeItemList();
    void LoadPropLocalDataManager();
    void LoadStageLocalDataManager();
    void LoadWorldLocalData();
    void LoadPassCheckLocalDataManager();
    /// Load, hold, then refresh the day states.
    void LoadDailyLocalDataManager();
    void LoadGuideLocalData();
    void LoadKeyTaskLocalData();
    void LoadEndlessRewardLocalData();

    /// The held list of upgrades whose effect is still to be shown (callers append to it).
    std::vector<UpgradedItem>& GetUpgradeItemList() { return mUpgradedItemList; }
    /// Writes the held upgrade list at once.
    void SaveUpgradeItemList();
    /// A new list read from the store on every call; empty when the key is missing or empty.
    std::vector<int> GetUnlockedCookerContent() const;
    /// Writes the list at once.
    void SaveUnlockedCookerContent(const std::vector<int>& idList);

    // Opened worlds (over the held world record)
    /// The last opened world; the first world row's id without a record or list.
    int GetLatestOpenedWorldId() const;
    /// The world opened before worldId; -1 when it is first or not opened.
    int GetPrevOpenedWorldId(int worldId) const;
    /// The world opened after worldId; -1 when it is the last.
    int GetNextOpenedWorldId(int worldId) const;
    void AddNewOpenedWorldId(int worldId);
    bool IsWorldOpened(int worldId) const;

private:
    std::unique_ptr<EnergyLocalData> _energyLocalData;
    std::unique_ptr<CurrencyLocalData> _currencyLocalData;
    std::unique_ptr<AudioLocalData> _audioLocalData;
    std::unique_ptr<PropLocalDataManager> _propLocalDataManager;
    std::unique_ptr<WorldLocalData> _worldLocalData;
    std::unique_ptr<StageLocalDataManager> _stageLocalDataManager;
    std::unique_ptr<KeyTaskLocalData> _keyTaskLocalData;
    std::vector<UpgradedItem> mUpgradedItemList;
    std::unique_ptr<PassCheckLocalDataManager> _passCheckLocalDataManager;
    std::unique_ptr<::DailyLocalDataManager> _dailyLocalDataManager;
    std::unique_ptr<GuideLocalData> _guideLocalData;
    std::unique_ptr<EndlessRewardLocalData> _endlessRewardLocalData;
};
