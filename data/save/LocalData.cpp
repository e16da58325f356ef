/*
 * Owns the save records and fills them from the preferences store, replacing what was held before.
 * Most records load through their own LoadLocalData and are saved by dirty mark. The upgrade list
 * and the unlocked-cooker list are plain JSON arrays instead, read by ReadList and written at
 * once. The world queries search the list of opened worlds by position, so they need the world
 * record loaded to see stored data.
 */
#include "data/save/LocalData.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

/// The integer or record list stored under key; empty for a missing, empty or null text. A text
/// that is not such a list, or a row that holds no text, is kept under key + ".corrupt" (once per
/// distinct text) and reads empty.
template <class T>
std::vector<T> ReadList(const char* key) {
    std::string text, error;
    if (LocalDataStore::ReadText(key, text, error)) {
        // Covers a missing key too, since ReadText returns true with an empty text for it.
        if (text.empty()) return {};
        // The last two arguments turn exceptions off and allow comments, so malformed text comes
        // back as a discarded value instead of throwing.
        const auto json = nlohmann::ordered_json::parse(text, nullptr, false, true);
        std::vector<T> list;
        if (json.is_discarded()) {
            error = "malformed JSON";
        } else if (json.is_null()) {
            return {};
        } else if (!json.is_array()) {
            error = "not a JSON array";
        } else if (engine::Json::FromJson(json, list, &error)) {
            return list;
        }
    }
    const std::string backup = std::string(key) + ".corrupt";
    // The bad text stays under key, so GetUnlockedCookerContent meets it again on every call.
    // Comparing it with the backup avoids a new write and error line each time.
    if (!engine::Prefs::HasKey(backup) || engine::Prefs::GetString(backup) != text)
        LocalDataStore::BackUpCorrupt(key, text, error);
    // Anything FromJson put into list before failing is dropped, so callers get a whole list or an
    // empty one.
    return {};
}

}  // namespace

// These five slots are non-null from construction on. The currency, energy, audio, guide, key-task
// and endless-reward getters return null until their records are loaded.
LocalData::LocalData()
    : _propLocalDataManager(std::make_unique<PropLocalDataManager>()),
      _worldLocalData(std::make_unique<WorldLocalData>()),
      _stageLocalDataManager(std::make_unique<StageLocalDataManager>()),
      _passCheckLocalDataManager(std::make_unique<PassCheckLocalDataManager>()),
      _dailyLocalDataManager(std::make_unique<::DailyLocalDataManager>()) {}

void LocalData::Init() {
    LoadCurrencyLocalData();
    LoadEnergyLocalData();
    LoadAudioLocalData();
    LoadUpgradeItemList();
    LoadPropLocalDataManager();
    LoadStageLocalDataManager();
    LoadWorldLocalData();
    LoadPassCheckLocalDataManager();
    LoadDailyLocalDataManager();
    LoadGuideLocalData();
    LoadKeyTaskLocalData();
    LoadEndlessRewardLocalData();
}

// As in the other record loads, the assignment deletes the old record: pointers taken from the
// getter before are no longer valid, and changes not yet saved are lost.
void LocalData::LoadCurrencyLocalData() { _currencyLocalData = CurrencyLocalData::LoadLocalData(); }
void LocalData::LoadEnergyLocalData() {
    _energyLocalData = EnergyLocalData::LoadLocalData();
    // -1 is the infinite-energy mark; anything lower is no count the energy rules can work with.
    const int stored = _energyLocalData->Energy();
    if (stored < -1) {
        engine::Log::Warning("Save text under \"" + std::string(EnergyLocalData::Key) + "\" holds energy " +
                             std::to_string(stored) + "; starting from 0");
        // SetEnergy marks the record dirty, so the corrected value is stored by the next save. A
        // stored -3 becomes 0, while -1 is kept.
        _energyLocalData->SetEnergy(0);
    }
}
void LocalData::LoadAudioLocalData() { _audioLocalData = AudioLocalData::LoadLocalData(); }
void LocalData::LoadUpgradeItemList() { mUpgradedItemList = ReadList<UpgradedItem>(UpgradeItemKey); }
void LocalData::LoadPropLocalDataManager() { _propLocalDataManager = PropLocalDataManager::LoadLocalData(); }
void LocalData::LoadStageLocalDataManager() { _stageLocalDataManager = StageLocalDataManager::LoadLocalData(); }
void LocalData::LoadWorldLocalData() { _worldLocalData = WorldLocalData::LoadLocalData(); }
void LocalData::LoadPassCheckLocalDataManager() {
    _passCheckLocalDataManager = PassCheckLocalDataManager::LoadLocalData();
}
void LocalData::LoadDailyLocalDataManager() {
    _dailyLocalDataManager = ::DailyLocalDataManager::LoadLocalData();
    // The day states just read may belong to an earlier day, so they are refreshed before anyone
    // gets the record.
    _dailyLocalDataManager->RefreshDailyRewardInfo();
}
void LocalData::LoadGuideLocalData() { _guideLocalData = GuideLocalData::LoadLocalData(); }
void LocalData::LoadKeyTaskLocalData() { _keyTaskLocalData = KeyTaskLocalData::LoadLocalData(); }
void LocalData::LoadEndlessRewardLocalData() { _endlessRewardLocalData = EndlessRewardLocalData::LoadLocalData(); }

void LocalData::SaveUpgradeItemList() {
    // Appending through GetUpgradeItemList marks nothing dirty, so callers must call this to store
    // what they added.
    engine::Prefs::SetString(UpgradeItemKey, engine::Json::Serialize(mUpgradedItemList));
}

std::vector<int> LocalData::GetUnlockedCookerContent() const { return ReadList<int>(UnlockedCookerContentKey); }

void LocalData::SaveUnlockedCookerContent(const std::vector<int>& idList) {
    engine::Prefs::SetString(UnlockedCookerContentKey, engine::Json::Serialize(idList));
}

int LocalData::GetLatestOpenedWorldId() const {
    if (!_worldLocalData || _worldLocalData->OpenedWorldIdList().empty()) {
        return Kettlemoor::CommonFormManager::GetFirstWorldId();
    }
    return _worldLocalData->OpenedWorldIdList().back();
}

// With worlds 1, 2, 3 opened, 2 gives 1, while 1 and an unopened 9 give -1. With no opened worlds
// the result is the first world's id, not -1.
int LocalData::GetPrevOpenedWorldId(int worldId) const {
    if (!_worldLocalData || _worldLocalData->OpenedWorldIdList().empty()) {
        return Kettlemoor::CommonFormManager::GetFirstWorldId();
    }
    const std::vector<int>& list = _worldLocalData->OpenedWorldIdList();
    const auto found = std::find(list.begin(), list.end(), worldId);
    if (found == list.end() || found == list.begin()) return -1;
    return *(found - 1);
}

int LocalData::GetNextOpenedWorldId(int worldId) const {
    if (!_worldLocalData || _worldLocalData->OpenedWorldIdList().empty()) {
        return Kettlemoor::CommonFormManager::GetFirstWorldId();
    }
    const std::vector<int>& list = _worldLocalData->OpenedWorldIdList();
    const auto found = std::find(list.begin(), list.end(), worldId);
    // The end test has to come first, because found + 1 is not valid when nothing was found. With
    // worlds 1, 2, 3 opened, 2 gives 3 and 3 gives -1.
    if (found == list.end() || found + 1 == list.end()) return -1;
    return *(found + 1);
}

void LocalData::AddNewOpenedWorldId(int worldId) {
    if (!_worldLocalData) {
        engine::Log::Error("世界本地信息为 Null");
        return;
    }
    _worldLocalData->AddNewOpenedWorldId(worldId);
}

bool LocalData::IsWorldOpened(int worldId) const {
    // A missing record gives the same false as an unopened world; only the error line tells them
    // apart.
    if (!_worldLocalData) {
        engine::Log::Error("世界本地信息为 Null");
        return false;
    }
    const std::vector<int>& list = _worldLocalData->OpenedWorldIdList();
    return std::find(list.begin(), list.end(), worldId) != list.end();
}
