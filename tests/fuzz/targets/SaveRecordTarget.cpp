// A save record's stored text, read as the game reads its saves at start-up.
#include <iterator>

#include "data/registry/CommonFormManager.h"
#include "data/save/AudioLocalData.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DailyLocalDataManager.h"
#include "data/save/DataManager.h"
#include "data/save/EndlessRewardLocalData.h"
#include "data/save/EnergyLocalData.h"
#include "data/save/GuideLocalData.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/PassCheckLocalDataManager.h"
#include "data/save/PropLocalDataManager.h"
#include "data/save/StageLocalDataManager.h"
#include "data/save/WorldLocalData.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "tests/fuzz/FuzzEntries.h"

namespace {

// The order is part of the input format, since the first byte picks a key modulo the 13 entries:
// byte 18 gives index 5, the stage records. A key put in the middle changes what the kept inputs
// mean.
const char* const kSaveKeys[] = {
    CurrencyLocalData::Key,
    EnergyLocalData::Key,
    AudioLocalData::Key,
    LocalData::UpgradeItemKey,
    PropLocalDataManager::Key,
    StageLocalDataManager::Key,
    WorldLocalData::Key,
    PassCheckLocalDataManager::Key,
    DailyLocalDataManager::Key,
    GuideLocalData::Key,
    KeyTaskLocalData::Key,
    EndlessRewardLocalData::Key,
    LocalData::UnlockedCookerContentKey,
};

void SaveRecord(const uint8_t* data, size_t size) {
    if (size == 0) return;
    engine::Engine& world = fuzz::World();
    // The tables are loaded on the first input and again only after the table target has cleared
    // the flag. That target also moved the resource root to its scratch folder, so the root is set
    // back before Init reads from it.
    if (!fuzz::PackagedTablesLoaded()) {
        engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
        Kettlemoor::CommonFormManager::Init();
        fuzz::PackagedTablesLoaded() = true;
    }
    // The prefs outlive a call, so they are emptied first; the record under test is then the only
    // one stored.
    engine::Prefs::DeleteAll();
    engine::Prefs::SetString(kSaveKeys[data[0] % std::size(kSaveKeys)], fuzz::Text(data + 1, size - 1));
    DataManager* manager = DataManager::Instance();
    manager->Init();
    manager->InitLocalData();
    (void)manager->LocalDataAgent()->GetUnlockedCookerContent();
    // Written back by the save pass, then read again as the next start would.
    manager->SetDirty();
    world.Tick(1.0f / 60);
    manager->Init();
    manager->InitLocalData();
}

const bool kRegistered = fuzz::Register("save_record", SaveRecord);

}  // namespace
