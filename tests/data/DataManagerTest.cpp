// The data manager: the daily refresh at each start, the repairs of older saves, and what a
// reopened store gives back.
#include <unistd.h>

#include <filesystem>

#include "tests/data/SaveTestSupport.h"

using engine::LogLevel;
using engine::Prefs;
using namespace savetest;

namespace {

// Plays game starts on a clock set by the test and checks the repaired save data in memory and in
// the store. Most tests seed save texts, call Start, run a Frame so that changes are written, and
// then read the stored text. Those texts are compared whole, so the order of members and list
// entries counts. The two store tests at the end do without the fixture and run two engines, one
// after the other, on the same folder.
class DataManagerTest : public SaveFixture {
protected:
    /// The day states as letters: Locked, Missing, Unlocked, GetReward.
    std::string DayStates() {
        std::string states;
        // The state's numeric value picks the letter, so the string must follow the order of
        // DailyRewardState: 0 gives L, 1 gives M, 2 gives U and 3 gives G.
        for (const DailyLocalData& day : Data().DailyLocalDataManager()->DailyLocalDataList())
            states += "LMUG"[static_cast<int>(day.State())];
        return states;
    }
    /// A later start of the game on the clock's current day.
    void Restart() {
        // Loads only the daily record again, not the whole save. The frame after it writes the
        // result, which the next restart then starts from.
        Data().LoadDailyLocalDataManager();
        Frame();
    }
    // A negative count sets the clock back. Whole days leave the time of day as it was.
    void AdvanceDays(int days) { clock.Advance(std::chrono::hours(24 * days)); }
    std::string LastOpen() { return Data().DailyLocalDataManager()->LastOpenAppTime().ToIsoString(); }
};

TEST_F(DataManagerTest, DailyStatesFollowTheCalendarAcrossStarts) {
    Start();
    Frame();
    EXPECT_EQ(DayStates(), "ULLLLLL");
    Restart();
    EXPECT_EQ(DayStates(), "ULLLLLL") << "same day";
    // The opening is kept as a date at midnight, so a second start on the same day stores the same
    // value.
    EXPECT_EQ(LastOpen(), "2024-03-05T00:00:00");

    AdvanceDays(1);
    Restart();
    EXPECT_EQ(DayStates(), "UULLLLL");
    // Days are counted from 1, so this is the second letter. The frame that follows saves the
    // change before the next restart reads the record.
    Data().DailyLocalDataManager()->GetData(2)->SetState(DailyRewardState::GetReward);
    Frame();

    // From 6 to 9 March, which is day 5 of the cycle begun on 5 March. Days 3 and 4 passed without
    // a start and become M.
    AdvanceDays(3);
    Restart();
    EXPECT_EQ(DayStates(), "UGMMULL") << "days without a start are missed; a taken reward stays taken";

    AdvanceDays(-1);
    Restart();
    EXPECT_EQ(DayStates(), "UGMMULL") << "a clock set back changes no state";
    // The stored opening follows the clock backwards even though the states do not.
    EXPECT_EQ(LastOpen(), "2024-03-08T00:00:00");

    // From 8 to 12 March, seven days after the cycle began on 5 March, so the taken and missed
    // days are cleared.
    AdvanceDays(4);  // day 7 of the first start: a new cycle
    Restart();
    EXPECT_EQ(DayStates(), "ULLLLLL");

    // From 12 to 21 March. Nine days are one full cycle and two days more, so the current cycle
    // began on 19 March: its first two days are missed and the third is open.
    AdvanceDays(9);  // more than a cycle since the last start
    Restart();
    EXPECT_EQ(DayStates(), "MMULLLL");
    EXPECT_NE(Stored("daily_localdata_manager").find(R"("LastOpenAppTime":"2024-03-21T00:00:00")"), std::string::npos);
}

TEST_F(DataManagerTest, TheNextWorldOpensWhenTheLastStagesGateIsDone) {
    Prefs::SetString("world_localdata", R"({"OpenedWorldIdList":[1]})");
    // Stage 2 carries the finished gate, and only world 1 is open so far. The start has to add
    // world 2 by itself.
    Prefs::SetString("stage_localdata_manager",
                     R"({"StageLocalDataList":[{"StageId":2,"UnlockDataId_TaskCompleted":3}],"LatestLevelId":200201})");
    Start();
    Frame();
    EXPECT_EQ(Stored("world_localdata"), R"({"OpenedWorldIdList":[1,2]})");

    // With the table's last world opened there is nothing further to open.
    Start();
    // This start reads what the first one stored, so the same finished gate is met again with
    // world 2 already in the list.
    Frame();
    EXPECT_EQ(Data().WorldLocalDataAgent()->OpenedWorldIdList(), (std::vector<int>{1, 2}));
    // The message says that the world id is already contained, which would show that the repair
    // tried to add a world twice.
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "已经含有当前 WorldId"));
}

TEST_F(DataManagerTest, KeysAreCountedAgainForSavesWithoutThem) {
    const std::string passed = R"({"IsLevelPassed":true})";
    // Builds the text of stage 1 with three passed levels and spent task 7. The flag decides
    // whether level 100102 has a record, which here is an empty one.
    auto stage1 = [&](bool withSecondRank) {
        return std::string(R"({"StageId":1,"TaskIdList":[7],"DicLevelLocalData":{"100101":)") + passed +
               (withSecondRank ? R"(,"100102":{})" : "") + R"(,"100201":)" + passed + R"(,"100301":)" + passed + "}}";
    };
    struct Case {
        std::string stages;
        int keys;
        bool warned;
    } cases[] = {
        // Three key levels won, task 7 spent two.
        {stage1(true) + R"(,{"StageId":2,"DicLevelLocalData":{"200101":)" + passed + "}}", 1, false},
        // Stage 2 never reached: two won, two spent.
        {stage1(true) + R"(,{"StageId":2})", 0, false},
        // A level without record ends the count early: none won, two spent; never below zero.
        {stage1(false), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        // Each case starts from an empty store and log, as a leftover record or warning would
        // decide the next result.
        Prefs::DeleteAll();
        log.Clear();
        Prefs::SetString("stage_localdata_manager",
                         R"({"StageLocalDataList":[)" + c.stages + R"(],"LatestLevelId":100301})");
        // No keys and no tasks is the state that sets off the recount. The last part of the test
        // holds 4 keys with the same empty task list and is not recounted.
        Prefs::SetString("keytask_localdata", R"({"KeyCount":0,"TaskIdList":[]})");
        Start();
        Frame();
        // Task 7 comes from the stage record and is filled in even when the count ends at 0.
        EXPECT_EQ(Stored("keytask_localdata"), R"({"KeyCount":)" + std::to_string(c.keys) + R"(,"TaskIdList":[7]})");
        // Compares both ways: the warning must be there in the third case and absent in the
        // others.
        EXPECT_EQ(log.ContainsSubstring(LogLevel::Warning, "Key recount"), c.warned);
    }

    // Keys already held are left alone.
    Prefs::SetString("keytask_localdata", R"({"KeyCount":4,"TaskIdList":[]})");
    Start();
    EXPECT_EQ(Data().KeyTaskLocalDataAgent()->KeyCount(), 4);
}

TEST_F(DataManagerTest, MapGuidesCountAsDoneForPlayersPastTheSecondStage) {
    struct Case {
        int latest;
        const char* stored;
        const char* expected;
    } cases[] = {
        {201300, R"({"GuideIdList":[101]})", R"({"GuideIdList":[101]})"},
        {201301, R"({"GuideIdList":[101]})", R"({"GuideIdList":[101,108,109]})"},
        {300101, R"({"GuideIdList":[108,101]})", R"({"GuideIdList":[108,101,109]})"},
    };
    // The limit lies between 201300, which changes nothing, and 201301, which adds both map
    // guides. Missing ids go to the end in the order 108, 109, and ids already stored keep their
    // place, so [108,101] becomes [108,101,109].
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latest);
        Prefs::DeleteAll();
        Prefs::SetString("stage_localdata_manager",
                         R"({"StageLocalDataList":[],"LatestLevelId":)" + std::to_string(c.latest) + "}");
        Prefs::SetString("guide_localdata", c.stored);
        Start();
        Frame();
        EXPECT_EQ(Stored("guide_localdata"), c.expected);
        // The message says that the guide has already been carried out, so a guide already stored
        // must not be marked again.
        EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "已经执行过当前引导流程"));
    }
}

TEST(DataManagerStoreTest, WhatWasSavedIsWhatTheNextRunLoads) {
    datatest::QuietLog quiet;
    datatest::ScopedAssetsRoot root("savegame");
    engine::ManualClock clock(StartInstant(), std::chrono::hours(3));
    // Both runs read this clock, so the two DateTime::Now() calls compared further down can be
    // equal.
    engine::Clock::SetSource(&clock);
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kettlemoor-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Kettlemoor::CommonFormManager::Init();

    std::string firstRun;
    {
        // The block ends this engine before the second one opens the same folder, so the second
        // run depends on what reached the disk.
        engine::Engine engine(engine::Engine::Options{dir.string(), false});
        DataManager* manager = DataManager::Instance();
        manager->Init();
        manager->InitLocalData();
        engine.Tick(1.0f / 60);
        LocalData& data = *manager->LocalDataAgent();
        data.CurrencyLocalDataAgent()->SetDiamond(9);
        data.StageLocalDataManagerAgent()->GetData(1, true)->SetLevelPassed(100101);
        data.EnergyLocalDataAgent()->SetLastReduceTime(DateTime::Now());
        // Runs the save pass over the three changes. Without it the texts read on the next line
        // would still be the old ones.
        engine.Tick(1.0f / 60);
        firstRun = Prefs::GetString("stage_localdata_manager") + Prefs::GetString("energy_localdata");
    }
    {
        engine::Engine engine(engine::Engine::Options{dir.string(), false});
        DataManager* manager = DataManager::Instance();
        manager->Init();
        manager->InitLocalData();
        LocalData& data = *manager->LocalDataAgent();
        EXPECT_EQ(data.CurrencyLocalDataAgent()->Diamond(), 9);
        EXPECT_TRUE(data.StageLocalDataManagerAgent()->GetData(1, false)->IsLevelPassed(100101));
        EXPECT_EQ(data.EnergyLocalDataAgent()->LastEnergyReduceTime(), DateTime::Now());
        engine.Tick(1.0f / 60);
        // Loading and saving again must give the same text, so neither the start repairs nor a
        // round trip may alter a sound save.
        EXPECT_EQ(Prefs::GetString("stage_localdata_manager") + Prefs::GetString("energy_localdata"), firstRun);
    }
    // The clock is a local variable, so the engine must let go of it before the test returns.
    engine::Clock::SetSource(nullptr);
    std::filesystem::remove_all(dir);
}

// A quit (window closed, a signal) can come after a change but before the next frame's save pass.
TEST(DataManagerStoreTest, AChangeAfterTheLastSavePassIsWrittenOnTheWayOut) {
    datatest::QuietLog quiet;
    datatest::ScopedAssetsRoot root("savegame");
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kettlemoor-quit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Kettlemoor::CommonFormManager::Init();
    {
        engine::Engine engine(engine::Engine::Options{dir.string(), false});
        DataManager* manager = DataManager::Instance();
        manager->Init();
        manager->InitLocalData();
        engine.Tick(1.0f / 60);
        // No tick follows this change, so only Shutdown can write it.
        manager->LocalDataAgent()->CurrencyLocalDataAgent()->SetCoin(77);
        engine.Shutdown();
    }
    {
        engine::Engine engine(engine::Engine::Options{dir.string(), false});
        // Reads the stored text directly, without starting the data manager, so nothing but the
        // first run can have put the coins there.
        EXPECT_NE(Prefs::GetString("currency_localdata").find("\"Coin\":77"), std::string::npos)
            << Prefs::GetString("currency_localdata");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
