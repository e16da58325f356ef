#pragma once
// Shared set-up of the save and world-model tests: an engine stepped by hand, a settable clock,
// the small "savegame" fixture tables and a data manager over the engine's preferences store.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "tests/data/TestAssets.h"

namespace savetest {

using namespace std::chrono;

/// 2024-03-05 07:08:09 local time at +03:00.
inline engine::Clock::TimePoint StartInstant() {
    return sys_days{2024y / March / 5} + hours(4) + minutes(8) + seconds(9);
}

/// Writes every key -> text pair of a fixture file under saves/ into the store.
inline void StoreTexts(const std::string& file) {
    std::ifstream in(std::string(KETTLEMOOR_TEST_DATA) + "/savegame/saves/" + file);
    const nlohmann::ordered_json texts = nlohmann::ordered_json::parse(in);
    for (auto it = texts.begin(); it != texts.end(); ++it)
        engine::Prefs::SetString(it.key(), it.value().get<std::string>());
}

inline nlohmann::ordered_json ReadFixture(const std::string& file) {
    std::ifstream in(std::string(KETTLEMOOR_TEST_DATA) + "/savegame/saves/" + file);
    return nlohmann::ordered_json::parse(in);
}

class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() : clock(StartInstant(), hours(3)) {
        engine::Clock::SetSource(&clock);
        Kettlemoor::CommonFormManager::Init();
    }
    ~SaveFixture() override { engine::Clock::SetSource(nullptr); }

    /// A data manager that has loaded (and repaired) what the store holds now.
    DataManager* Start() {
        DataManager* manager = DataManager::Instance();
        manager->Init();
        manager->InitLocalData();
        return manager;
    }
    void Frame() { engine.Tick(1.0f / 60); }
    LocalData& Data() { return *DataManager::Instance()->LocalDataAgent(); }
    static std::string Stored(const char* key) { return engine::Prefs::GetString(key); }

    datatest::QuietLog quiet;
    datatest::ScopedAssetsRoot root{"savegame"};
    engine::ManualClock clock;
    engine::Engine engine;
    engine::LogCapture log;
};

}  // namespace savetest
