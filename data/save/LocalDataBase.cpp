/*
 * Passes dirty marks to the data manager and does the parts of loading that don't depend on the
 * record type. LocalDataStore::Load calls ReadText first, then BackUpCorrupt if the text can't be
 * fetched or parsed.
 */
#include "data/save/LocalDataBase.h"

#include "data/save/DataManager.h"
#include "engine/Log.h"

void LocalDataBase::SetDirty() {
    // Without a current data manager nothing is flagged here; a TopLocalData still sets its own
    // mark.
    if (DataManager* manager = DataManager::Current()) manager->SetDirty();
}

bool LocalDataStore::ReadText(std::string_view key, std::string& text, std::string& error) {
    text.clear();
    switch (engine::Prefs::KindOf(key)) {
        case engine::PrefsKind::Missing:
            // Counts as success with empty text, so Load makes a new player's record without a
            // backup.
            return true;
        case engine::PrefsKind::Text:
            text = engine::Prefs::GetString(key);
            return true;
        case engine::PrefsKind::Int:
            text = std::to_string(engine::Prefs::GetInt(key));
            error = "stored as an integer, not a text";
            return false;
        case engine::PrefsKind::Unreadable:
            break;
    }
    error = "stored as NULL, not a text";
    return false;
}

void LocalDataStore::BackUpCorrupt(std::string_view key, const std::string& text, const std::string& error) {
    const std::string backup = std::string(key) + ".corrupt";
    engine::Prefs::SetString(backup, text);
    engine::Log::Error("Save text under \"" + std::string(key) + "\" cannot be read (" + error + "); kept under \"" +
                       backup + "\", starting from new-player values");
}
