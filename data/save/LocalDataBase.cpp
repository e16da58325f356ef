#include "data/save/LocalDataBase.h"

#include "data/save/DataManager.h"
#include "engine/Log.h"

void LocalDataBase::SetDirty() {
    if (DataManager* manager = DataManager::Current()) manager->SetDirty();
}

void LocalDataStore::BackUpCorrupt(std::string_view key, const std::string& text, const std::string& error) {
    const std::string backup = std::string(key) + ".corrupt";
    engine::Prefs::SetString(backup, text);
    engine::Log::Error("Save text under \"" + std::string(key) + "\" cannot be read (" + error + "); kept under \"" +
                       backup + "\", starting from new-player values");
}
