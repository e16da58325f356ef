// Save records: their stored texts, load and save rules, corrupt texts and the record operations.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "data/event/ResCoinChangeEvent.h"
#include "data/save/DateTime.h"
#include "framework/event/EventManager.h"
#include "tests/data/SaveTestSupport.h"

using engine::LogLevel;
using engine::Prefs;
using namespace savetest;

namespace {

// Puts chosen texts into the preferences store, lets the data manager load them, steps a frame and
// compares the store with exact texts. A load fills the records from the store, a change marks its
// record dirty, and the save pass in the next frame writes the dirty ones. The order therefore
// matters: texts go in before Start, and results are read after Frame. These eleven keys are the
// records that the pass writes; upgrade_item_key and unlocked_cooker_content are absent because
// their callers save them directly.
const char* const kRecordKeys[] = {
    "currency_localdata",      "energy_localdata", "audio_localdata",          "prop_localdata_manager",
    "stage_localdata_manager", "world_localdata",  "keytask_localdata",        "passcheck_localdata_manager",
    "daily_localdata_manager", "guide_localdata",  "endless_reward_localdata",
};

// ---------------------------------------------------------------------------------------------
// Dates
// ---------------------------------------------------------------------------------------------

TEST(DateTimeTest, TextFormsByKind) {
    // The instant is 04:08:09 UTC and the device offset is three hours, so local time reads
    // 07:08:09+03:00. The Local cases below depend on that offset.
    engine::ManualClock clock(StartInstant(), std::chrono::hours(3));
    engine::Clock::SetSource(&clock);
    struct Case {
        const char* text;
        DateTimeKind kind;
        // A text is given here only where parsing loses its exact form: trailing zeros of the
        // fraction are dropped (.5000000 becomes .5), and a foreign offset is converted. For
        // example, 05:08:09+01:00 is 04:08:09 UTC, which is 07:08:09 at +03:00.
        const char* written;  // null: written back unchanged
    } cases[] = {
        {"1970-01-01T00:00:00", DateTimeKind::Unspecified, nullptr},
        {"2024-03-05T07:08:09Z", DateTimeKind::Utc, nullptr},
        {"2024-03-05T07:08:09.1234567+03:00", DateTimeKind::Local, nullptr},
        {"2024-03-05T07:08:09.5000000", DateTimeKind::Unspecified, "2024-03-05T07:08:09.5"},
        // Another zone's offset is the same instant in this device's local time.
        {"2024-03-05T05:08:09+01:00", DateTimeKind::Local, "2024-03-05T07:08:09+03:00"},
        {"2024-03-05T02:08:09-02:00", DateTimeKind::Local, "2024-03-05T07:08:09+03:00"},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
        // The left side is a std::string, so this compares characters and not pointers.
        EXPECT_EQ(parsed->ToIsoString(), c.written ? c.written : c.text);
    }
    EXPECT_EQ(DateTime::Now().ToIsoString(), "2024-03-05T07:08:09+03:00");
    // Each text breaks one rule: nothing at all, no time part, a day that February lacks even in a
    // leap year, hour 24, an offset cut short, a space instead of T, a point without digits, and a
    // letter in the year.
    for (const char* bad : {"", "2024-03-05", "2024-02-30T00:00:00", "2024-03-05T24:00:00", "2024-03-05T07:08:09+3",
                            "2024-03-05 07:08:09", "2024-03-05T07:08:09.", "x024-03-05T07:08:09"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
    // 54 years of 365 days plus 13 leap days reach 2024-01-01 at 19723; 31 + 29 + 4 more days
    // reach 5 March at 19787.
    EXPECT_EQ((DateTime(2024, 3, 5) - DateTime(1970, 1, 1)).Days(), 19787);
    // Minus one and a half days gives -1; rounding down would give -2.
    EXPECT_EQ(TimeSpan(-TimeSpan::TicksPerDay * 3 / 2).Days(), -1) << "whole days truncate toward zero";
    // The source is a pointer to the clock on this test's stack, so it is cleared before that
    // clock goes away.
    engine::Clock::SetSource(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Load and save rules
// ---------------------------------------------------------------------------------------------

using SaveRecordTest = SaveFixture;

// Loading an empty store builds the default records in memory only. The first frame must then
// write every one of them, even though no setter was called by the test.
TEST_F(SaveRecordTest, NewPlayerTextsAreInTheStoreAfterTheFirstFrame) {
    Start();
    for (const char* key : kRecordKeys) EXPECT_FALSE(Prefs::HasKey(key)) << key << " is written by the save pass";
    Frame();
    // The texts are compared as whole strings, so member order and number format are part of the
    // expectation. Renaming or reordering a member in a record fails here. The daily record takes
    // its open times from the clock: the date of the start instant in local time, cut to midnight
    // and written without an offset.
    const std::pair<const char*, const char*> expected[] = {
        {"currency_localdata", R"({"Coin":0,"Diamond":0})"},
        {"energy_localdata",
         R"({"Energy":30,"LastEnergyReduceTime":"1970-01-01T00:00:00","EndInfiniteEnergyTime":"1970-01-01T00:00:00"})"},
        {"audio_localdata", R"({"BgmOn":true,"SoundEffectOn":true,"BGMVolume":0.5,"SoundEffectVolume":0.5})"},
        {"prop_localdata_manager",
         R"({"PropLocalDataList":[{"PropId":3,"RemainCount":2},{"PropId":4,"RemainCount":0}]})"},
        // The world repair looked at world 1's last stage, which made its entry before the first write.
        {"stage_localdata_manager",
         R"({"StageLocalDataList":[{"StageId":2,"UnlockDataId_TaskCompleted":0,"DicLevelLocalData":{},)"
         R"("ContentLocalDataList":[],"FoodLocalDataList":[],"TaskIdList":[],"UpgradeLocalDataList":[]}],)"
         R"("LatestLevelId":100100})"},
        {"world_localdata", R"({"OpenedWorldIdList":[1]})"},
        {"keytask_localdata", R"({"KeyCount":0,"TaskIdList":[]})"},
        {"passcheck_localdata_manager",
         R"({"PassCheckLocalDataList":[{"Id":1,"FreeItemState":0,"AdItemState":0},)"
         R"({"Id":2,"FreeItemState":0,"AdItemState":0},{"Id":3,"FreeItemState":0,"AdItemState":0}]})"},
        {"daily_localdata_manager",
         R"({"InitialDateTime":"1970-01-01T00:00:00","LoopDay":7,"FirstOpenAppTime":"2024-03-05T00:00:00",)"
         R"("LastOpenAppTime":"2024-03-05T00:00:00","DailyLocalDataList":[{"Id":1,"State":2},{"Id":2,"State":0},)"
         R"({"Id":3,"State":0},{"Id":4,"State":0},{"Id":5,"State":0},{"Id":6,"State":0},{"Id":7,"State":0}]})"},
        {"guide_localdata", R"({"GuideIdList":[]})"},
        {"endless_reward_localdata", R"({"GetRewardBoxCount":0})"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(Stored(key), text) << key;
    EXPECT_FALSE(Prefs::HasKey("upgrade_item_key")) << "the two lists are written only by their callers";
}

// Guards compatibility with saves already on devices: a text must survive load and save character
// for character. The test runs in two halves, first that a plain load writes nothing, then that a
// forced write gives the old texts back.
TEST_F(SaveRecordTest, OlderSaveTextsReadBackAndWriteOutUnchanged) {
    StoreTexts("older.json");
    Start();
    LocalData& data = Data();
    EXPECT_EQ(data.CurrencyLocalDataAgent()->Coin(), 120);
    // The kind is checked apart from the value, because it decides whether an offset is written
    // back.
    EXPECT_EQ(data.EnergyLocalDataAgent()->LastEnergyReduceTime().Kind(), DateTimeKind::Local);
    EXPECT_FLOAT_EQ(data.AudioLocalDataAgent()->SoundEffectVolume(), 0.25f);
    EXPECT_EQ(data.PropLocalDataManagerAgent()->GetData(3)->RemainCount(), 5);
    EXPECT_EQ(data.GetUpgradeItemList().size(), 1u);
    EXPECT_EQ(data.GetUnlockedCookerContent(), (std::vector<int>{11, 12}));
    // Passing false asks for an existing entry only, so a null here would mean that stage 1 was
    // not read from the text.
    StageLocalData* stage1 = data.StageLocalDataManagerAgent()->GetData(1, false);
    ASSERT_NE(stage1, nullptr);
    EXPECT_EQ(stage1->GetContentLevel(11), 2);
    EXPECT_EQ(stage1->FindLevelLocalData(100101)->ResultValue(), 14);
    EXPECT_EQ(data.DailyLocalDataManager()->DailyLocalDataList()[2].State(), DailyRewardState::Unlocked);

    // Nothing read is written back unchanged; force a rewrite of everything to compare the texts.
    const nlohmann::ordered_json older = ReadFixture("older.json");
    // The records are already in memory, so the marker replaces only the stored side. Any key that
    // loses the marker in the next frame was written by the save pass.
    for (const char* key : kRecordKeys) Prefs::SetString(key, "untouched");
    Frame();
    for (const char* key : kRecordKeys) {
        if (std::string(key) == "daily_localdata_manager") continue;  // refreshed at every start
        EXPECT_EQ(Stored(key), "untouched") << key;
    }
    // The daily record is written by that frame, yet its text must equal the old one: refreshing
    // it at this clock's date changes nothing in it.
    EXPECT_EQ(Stored("daily_localdata_manager"), older["daily_localdata_manager"].get<std::string>());

    // Marking a record dirty without changing it makes the next frame write it from memory, which
    // replaces the marker with the serialized form.
    data.CurrencyLocalDataAgent()->SetDirty();
    data.EnergyLocalDataAgent()->SetDirty();
    data.AudioLocalDataAgent()->SetDirty();
    data.PropLocalDataManagerAgent()->SetDirty();
    data.StageLocalDataManagerAgent()->SetDirty();
    data.WorldLocalDataAgent()->SetDirty();
    data.KeyTaskLocalDataAgent()->SetDirty();
    data.PassCheckLocalDataManagerAgent()->SetDirty();
    data.DailyLocalDataManager()->SetDirty();
    data.GuideLocalDataAgent()->SetDirty();
    data.EndlessRewardLocalDataAgent()->SetDirty();
    // The lists have no part in the dirty marks and are saved by direct calls. The second takes
    // its content as an argument, so it is read and handed straight back.
    data.SaveUpgradeItemList();
    data.SaveUnlockedCookerContent(data.GetUnlockedCookerContent());
    Frame();
    // Going through the fixture and not through kRecordKeys brings in the two list keys as well.
    for (auto it = older.begin(); it != older.end(); ++it) {
        EXPECT_EQ(Stored(it.key().c_str()), it.value().get<std::string>()) << it.key();
    }
}

// Setters only mark the record. However many changes come between two frames, the store sees a
// single write with the last value, here 3 after 1, 2 and 3.
TEST_F(SaveRecordTest, AChangeIsWrittenOnceAtTheNextFrameEvenBeforeTheFirstPass) {
    StoreTexts("older.json");
    Start();
    CurrencyLocalData* currency = Data().CurrencyLocalDataAgent();
    // Read from the store and changed before the first save pass: still written.
    currency->SetCoin(1);
    currency->SetCoin(2);
    currency->SetCoin(3);
    // The store still holds the fixture's 120 coins and 7 diamonds, although memory already says
    // 3.
    EXPECT_EQ(Stored("currency_localdata"), R"({"Coin":120,"Diamond":7})") << "nothing is written before the frame";
    Frame();
    EXPECT_EQ(Stored("currency_localdata"), R"({"Coin":3,"Diamond":7})");

    // Only the records changed in a frame are written in it.
    for (const char* key : kRecordKeys) Prefs::SetString(key, "untouched");
    // The change is made on one stage's entry, not on the manager that is saved, so the mark has
    // to reach the manager's record for the stage text to be written.
    Data().StageLocalDataManagerAgent()->GetData(1, false)->SetContentLevel(11, 3);
    Data().GuideLocalDataAgent()->RecordGuideComplete(105);
    Frame();
    for (const char* key : kRecordKeys) {
        const std::string k = key;
        const bool changed = k == "stage_localdata_manager" || k == "guide_localdata";
        // Checks both directions at once: the two changed records must have lost the marker, and
        // the other nine must still hold it.
        EXPECT_EQ(Stored(key) != "untouched", changed) << key;
    }
    // The fixture had 101 and 104 done; the new id is appended at the end.
    EXPECT_EQ(Stored("guide_localdata"), R"({"GuideIdList":[101,104,105]})");
    Frame();
    // Once changes are written, the marks are gone, and a frame without changes does not set them
    // again.
    EXPECT_FALSE(DataManager::Instance()->IsDirty());
}

// Listeners may rely on one event for each assignment, so a shortcut in SetCoin that returns early
// for an equal value would break this.
TEST_F(SaveRecordTest, EveryCoinAssignmentRaisesTheChangeEvent) {
    Start();
    int raised = 0;
    // The listener is added after Start, so nothing raised while loading is counted.
    auto* listener = EventManager::Instance()->AddListening<Kettlemoor::ResCoinChangeEvent>(
        std::function<void(Kettlemoor::ResCoinChangeEvent&)>([&](Kettlemoor::ResCoinChangeEvent&) { ++raised; }));
    // This frame writes the new player's records and clears their marks. The dirty check below can
    // then only be answered by the SetCoin call.
    Frame();
    CurrencyLocalData* currency = Data().CurrencyLocalDataAgent();
    currency->SetCoin(currency->Coin());
    EXPECT_EQ(raised, 1) << "also when the value does not change";
    EXPECT_TRUE(currency->IsDirty());
    // The callback refers to the local counter, so it must not stay registered after the test
    // returns.
    EventManager::Instance()->RemoveListening<Kettlemoor::ResCoinChangeEvent>(listener);
}

// An unreadable record must cost the player neither the evidence nor a working game: the old text
// is copied to the key plus ".corrupt", an error is logged, and the record starts with its
// defaults.
TEST_F(SaveRecordTest, UnreadableTextsAreKeptAsideAndStartFresh) {
    // The cases cover different stages of reading: broken JSON, valid JSON of the wrong type, a
    // null in place of the record, and members whose values do not convert.
    const std::pair<const char*, const char*> corrupt[] = {
        {"currency_localdata", "{\"Coin\":12"},  // cut short
        {"energy_localdata", R"({"Energy":3,"LastEnergyReduceTime":"yesterday"})"},
        {"audio_localdata", "5"},     // not an object
        {"guide_localdata", "null"},  // no record at all
        {"keytask_localdata", R"({"KeyCount":"many"})"},
    };
    for (const auto& [key, text] : corrupt) Prefs::SetString(key, text);
    // The list goes through the same rule, though it is not one of the saved records.
    Prefs::SetString("upgrade_item_key", "[{\"ItemType\":");
    Start();
    for (const auto& [key, text] : corrupt) {
        // The copy exists directly after Start, before any frame. It has to be made ahead of the
        // save pass, which overwrites the original key.
        EXPECT_EQ(Stored((std::string(key) + ".corrupt").c_str()), text) << key;
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, std::string("\"") + key + "\" cannot be read")) << key;
    }
    EXPECT_EQ(Stored("upgrade_item_key.corrupt"), "[{\"ItemType\":");
    EXPECT_TRUE(Data().GetUpgradeItemList().empty());
    // The stored text did hold a readable energy of 3. One bad member rejects the whole record, so
    // the default 30 is expected and not a mix of both.
    EXPECT_EQ(Data().EnergyLocalDataAgent()->Energy(), 30);
    Frame();
    // The fresh record counts as changed and replaces the bad text without any setter being
    // called.
    EXPECT_EQ(Stored("currency_localdata"), R"({"Coin":0,"Diamond":0})");
    EXPECT_EQ(Stored("guide_localdata"), R"({"GuideIdList":[]})");
}

// Here the row itself has the wrong type, below the level of JSON. The test writes such rows with
// raw SQL into a store file of its own and then lets the normal load run over it.
TEST_F(SaveRecordTest, RowsThatHoldNoTextAreKeptAsideAndStartFresh) {
    // A store file whose rows were written by something else: an integer and NULLs where texts belong.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("km-save-rows-" + std::to_string(::getpid()));
    // The process id in the name keeps parallel runs apart; removing the directory first drops
    // rows left by an earlier run that had the same id.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    { engine::PrefsStore::Open(dir); }
    sqlite3* db = nullptr;
    // The store opened and closed just above has created the file and its table, so the raw
    // connection only has to add rows.
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('currency_localdata', 2, NULL, 12),"
                           " ('audio_localdata', 1, NULL, NULL), ('upgrade_item_key', 2, NULL, 7)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The raw connection ends before the store opens the same file again.
    sqlite3_close(db);
    auto store = engine::PrefsStore::Open(dir);
    // Prefs gets a plain pointer while this test keeps ownership, so the store has to outlive
    // every use of Prefs below.
    Prefs::Install(store.get());

    Start();
    // The kept text is the row's value in text form: integer 12 becomes "12", and a NULL becomes
    // an empty text. The reason must appear word for word in the log line.
    struct Case {
        const char* key;
        const char* kept;
        const char* reason;
    } cases[] = {
        {"currency_localdata", "12", "stored as an integer, not a text"},
        {"audio_localdata", "", "stored as NULL, not a text"},
        {"upgrade_item_key", "7", "stored as an integer, not a text"},
    };
    for (const Case& c : cases) {
        const std::string backup = std::string(c.key) + ".corrupt";
        // Asks for the row itself, because the text kept for a NULL is empty and says little on
        // its own.
        EXPECT_TRUE(Prefs::HasKey(backup)) << c.key;
        EXPECT_EQ(Stored(backup.c_str()), c.kept) << c.key;
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, std::string("\"") + c.key + "\" cannot be read (" +
                                                               c.reason + "); kept under \"" + backup + "\""))
            << c.key;
    }
    EXPECT_EQ(Data().CurrencyLocalDataAgent()->Coin(), 0);
    EXPECT_TRUE(Data().GetUpgradeItemList().empty());
    Frame();
    EXPECT_EQ(Stored("currency_localdata"), R"({"Coin":0,"Diamond":0})");
    EXPECT_EQ(Prefs::KindOf("audio_localdata"), engine::PrefsKind::Text) << "the new player's text replaced the row";

    // Clearing first limits the check to the second Start. The currency and audio rows were
    // replaced by the frame, but the list is written only on request, so its integer row is met
    // again.
    log.Clear();
    Start();  // the list row is still an integer: kept once, not logged again
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "\"upgrade_item_key\" cannot be read"));

    // Order matters: Prefs goes back to the fixture's store first, then this store is closed, and
    // only then is its directory deleted.
    Prefs::Install(engine.prefs());
    store.reset();
    std::filesystem::remove_all(dir);
}

// -1 is a real value, the mark for infinite energy, so the load must let it through. Anything
// lower has no meaning and becomes 0, while 0 and above stay as stored.
TEST_F(SaveRecordTest, AStoredEnergyBelowTheInfiniteMarkStartsFromZero) {
    for (const auto& [stored, loaded] : {std::pair{-5, 0}, {-2, 0}, {-1, -1}, {0, 0}, {7, 7}}) {
        Prefs::SetString("energy_localdata", R"({"Energy":)" + std::to_string(stored) +
                                                 R"(,"LastEnergyReduceTime":"1970-01-01T00:00:00",)"
                                                 R"("EndInfiniteEnergyTime":"1970-01-01T00:00:00"})");
        // All five cases share one log, so a warning from -5 or -2 would otherwise still be found
        // in the cases that must have none.
        log.Clear();
        Start();
        EXPECT_EQ(Data().EnergyLocalDataAgent()->Energy(), loaded) << stored;
        // The outcome is compared with the condition, so this demands the warning for -5 and -2
        // and forbids it for -1, 0 and 7.
        EXPECT_EQ(
            log.ContainsSubstring(LogLevel::Warning, "holds energy " + std::to_string(stored) + "; starting from 0"),
            stored < -1)
            << stored;
        Frame();
        // For -5 and -2 this needs the repaired 0 to be written by the frame. The comma ends the
        // number in the search, so 7 could not match 70.
        EXPECT_NE(Stored("energy_localdata").find("\"Energy\":" + std::to_string(loaded) + ","), std::string::npos)
            << stored;
    }
}

// Null or missing members are a normal form of a save, unlike a null in place of a whole record.
// They read as empty lists, zero or the constructor's values, and no error copy is made.
TEST_F(SaveRecordTest, NullCollectionsAndMissingMembersReadAsDefaults) {
    Prefs::SetString(
        "stage_localdata_manager",
        R"({"StageLocalDataList":[{"StageId":1,"DicLevelLocalData":null,"ContentLocalDataList":null,)"
        R"("FoodLocalDataList":null,"TaskIdList":null,"UpgradeLocalDataList":null}],"LatestLevelId":null})");
    Prefs::SetString("keytask_localdata", R"({"KeyCount":2,"TaskIdList":null})");
    Prefs::SetString("audio_localdata", R"({"BgmOn":true})");
    Start();
    StageLocalData* entry = Data().StageLocalDataManagerAgent()->GetData(1, false);
    ASSERT_NE(entry, nullptr);
    // Content without an entry counts as level 1, not 0.
    EXPECT_EQ(entry->GetContentLevel(11), 1);
    // Writing into a list that was stored as null must work, so the load has to leave a usable
    // empty list behind.
    entry->SetFoodLevel(21, 2);
    EXPECT_EQ(entry->GetFoodLevel(21), 2);
    EXPECT_FALSE(entry->IsLevelPassed(100101));
    EXPECT_FALSE(entry->IsTaskDone(7));
    EXPECT_EQ(Data().StageLocalDataManagerAgent()->LatestLevelId(), 0);
    EXPECT_FALSE(Data().KeyTaskLocalDataAgent()->IsTaskDone(7));
    EXPECT_TRUE(Data().AudioLocalDataAgent()->BgmOn());
    EXPECT_FALSE(Data().AudioLocalDataAgent()->SoundEffectOn()) << "a missing member keeps the constructor's value";
    for (const char* key : {"stage_localdata_manager", "keytask_localdata", "audio_localdata"}) {
        EXPECT_FALSE(Prefs::HasKey(std::string(key) + ".corrupt")) << key;
    }
}

// No frame is stepped in this test: each save call must reach the store before it returns.
TEST_F(SaveRecordTest, TheTwoListsAreWrittenByTheirCallersAtOnce) {
    Start();
    Data().SaveUpgradeItemList();
    EXPECT_EQ(Stored("upgrade_item_key"), "[]");
    // The getter hands out the live list, so the item pushed here is part of the next save. The
    // cooker content getter below behaves the other way and returns a separate vector, where a
    // push changes nothing until the list is saved.
    Data().GetUpgradeItemList().push_back(UpgradedItem{UpgradeEnum::Content, 12});
    Data().SaveUpgradeItemList();
    // The enum is stored as its number, so the values of UpgradeEnum are part of the save format.
    EXPECT_EQ(Stored("upgrade_item_key"), R"([{"ItemType":0,"TargetId":12}])");

    std::vector<int> unlocked = Data().GetUnlockedCookerContent();
    EXPECT_TRUE(unlocked.empty());
    unlocked.push_back(4);
    EXPECT_TRUE(Data().GetUnlockedCookerContent().empty()) << "a new list on every call";
    Data().SaveUnlockedCookerContent({4, 7});
    EXPECT_EQ(Stored("unlocked_cooker_content"), "[4,7]");
    EXPECT_EQ(Data().GetUnlockedCookerContent(), (std::vector<int>{4, 7}));
}

// The fixture table has three tiers. Saved entries are paired with them by position, and a shorter
// list is filled up from the table: two entries keep their states and the third is added with both
// states at 0.
TEST_F(SaveRecordTest, PassCheckGrowsByPositionWhenTheTableGrew) {
    Prefs::SetString("passcheck_localdata_manager",
                     R"({"PassCheckLocalDataList":[{"Id":1,"FreeItemState":2,"AdItemState":2},)"
                     R"({"Id":2,"FreeItemState":1,"AdItemState":0}]})");
    Start();
    Frame();
    EXPECT_EQ(Stored("passcheck_localdata_manager"),
              R"({"PassCheckLocalDataList":[{"Id":1,"FreeItemState":2,"AdItemState":2},)"
              R"({"Id":2,"FreeItemState":1,"AdItemState":0},{"Id":3,"FreeItemState":0,"AdItemState":0}]})");

    // A longer stored list than the table stays as it is and is not rewritten.
    const std::string longer =
        R"({"PassCheckLocalDataList":[{"Id":1,"FreeItemState":0,"AdItemState":0},{"Id":2,"FreeItemState":0,"AdItemState":0},)"
        R"({"Id":3,"FreeItemState":0,"AdItemState":0},{"Id":4,"FreeItemState":0,"AdItemState":0}]})";
    // The text is changed behind the loaded record's back, and only this one record is loaded
    // again, without a full Start.
    Prefs::SetString("passcheck_localdata_manager", longer);
    Data().LoadPassCheckLocalDataManager();
    Frame();
    EXPECT_EQ(Stored("passcheck_localdata_manager"), longer);
    EXPECT_EQ(Data().PassCheckLocalDataManagerAgent()->PassCheckLocalDataList().size(), 4u);
    // Ids 1 to 3 agree with the table and the fourth has no table row to disagree with, so extra
    // length alone must not warn.
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Warning, "tiers may only be appended"));

    // A table whose tiers moved is still matched by position, and says so.
    Prefs::SetString("passcheck_localdata_manager",
                     R"({"PassCheckLocalDataList":[{"Id":2,"FreeItemState":2,"AdItemState":2}]})");
    Data().LoadPassCheckLocalDataManager();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Level-pass tier 1 is saved with id 2 but the table has id 1 there; tiers may only be "
                             "appended to the table"));
    // The single mismatched entry is not dropped: it fills the first position, and two more are
    // added for the rest of the table.
    EXPECT_EQ(Data().PassCheckLocalDataManagerAgent()->PassCheckLocalDataList().size(), 3u);
}

// ---------------------------------------------------------------------------------------------
// Record operations
// ---------------------------------------------------------------------------------------------

TEST_F(SaveRecordTest, StageEntriesKeepStageOrderAndLevelRecordsAppearWhenAsked) {
    // The frame clears the marks left by the new player's records, so that the dirty checks
    // further down show only what this test did.
    Start();
    Frame();
    StageLocalDataManager* stages = Data().StageLocalDataManagerAgent();
    EXPECT_EQ(stages->GetData(3, false), nullptr);
    // Asked for out of order on purpose. Stage 2 is already there from the start-up repair, so
    // adding 5, 1 and 3 must give 1, 2, 3, 5.
    StageLocalData* five = stages->GetData(5, true);
    StageLocalData* one = stages->GetData(1, true);
    StageLocalData* three = stages->GetData(3, true);
    std::vector<int> order;
    for (const StageLocalData& entry : stages->StageLocalDataList()) order.push_back(entry.StageId());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 5}));
    // Callers hold on to these pointers, so the list must not move its entries when one is
    // inserted before them.
    EXPECT_EQ(stages->GetData(5, false), five) << "entries keep their address when others are added";
    EXPECT_EQ(stages->GetData(1, false), one);
    // Each call for stage 0 answers with a different object, and the count of 4 below shows that
    // none of them joined the list.
    EXPECT_NE(stages->GetData(0, true), stages->GetData(0, true)) << "a stage id of 0 is never stored";
    EXPECT_EQ(stages->StageLocalDataList().size(), 4u);

    EXPECT_FALSE(stages->IsDirty()) << "a new entry alone does not rewrite the stage record";
    // A question with a side effect: it answers false, creates the level record in the entry and
    // marks the stage record dirty.
    EXPECT_FALSE(three->IsLevelPassed(300101));
    ASSERT_NE(three->FindLevelLocalData(300101), nullptr) << "asking made the record";
    EXPECT_TRUE(stages->IsDirty());
    three->SetContentLevel(31, 2);
    // Setting the same content again updates its entry in place, so the list keeps one element.
    three->SetContentLevel(31, 3);
    EXPECT_EQ(three->ContentLocalDataList().size(), 1u);
    EXPECT_EQ(three->GetContentLevel(31), 3);
}

TEST_F(SaveRecordTest, WorldsKeysGuidesAndEnergyOperations) {
    Start();
    LocalData& data = Data();
    // A new player has world 1 open, so the list becomes 1, 2. The repeated call is refused with
    // an error.
    data.AddNewOpenedWorldId(2);
    data.AddNewOpenedWorldId(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已经含有当前 WorldId：2"));
    EXPECT_EQ(data.GetLatestOpenedWorldId(), 2);
    // Neighbours are found by position in the opened list. The answer is -1 before the first,
    // after the last and for an id that is not in it, such as 9.
    EXPECT_EQ(data.GetPrevOpenedWorldId(2), 1);
    EXPECT_EQ(data.GetPrevOpenedWorldId(1), -1);
    EXPECT_EQ(data.GetPrevOpenedWorldId(9), -1);
    EXPECT_EQ(data.GetNextOpenedWorldId(2), -1);
    EXPECT_TRUE(data.IsWorldOpened(2));

    KeyTaskLocalData* keys = data.KeyTaskLocalDataAgent();
    keys->SetKeyCount(5);
    keys->MarkTaskDone(Kettlemoor::CommonFormManager::GetTaskData(7));
    // The repeat is logged as already done, so the drop from 5 keys to 3 is the price of one
    // completion.
    keys->MarkTaskDone(Kettlemoor::CommonFormManager::GetTaskData(7));
    EXPECT_EQ(keys->KeyCount(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "已经完成过该任务，ID：7"));

    data.GuideLocalDataAgent()->RecordGuideComplete(101);
    // A repeated guide is an error and not an info line as for tasks; the list still holds the id
    // once.
    data.GuideLocalDataAgent()->RecordGuideComplete(101);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已经执行过当前引导流程，GuideId：101"));
    EXPECT_EQ(data.GuideLocalDataAgent()->GuideIdList().size(), 1u);

    EnergyLocalData* energy = data.EnergyLocalDataAgent();
    // The stored end is 1970 and has passed, so the hour counts from the clock: 07:08:09 becomes
    // 08:08:09. The second call finds an end that lies ahead and extends it to 09:08:09.
    energy->AddUnlimitedEnergyMoreTime(TimeSpan::FromHours(1));
    EXPECT_EQ(energy->EndInfiniteEnergyTime().ToIsoString(), "2024-03-05T08:08:09+03:00");
    energy->AddUnlimitedEnergyMoreTime(TimeSpan::FromHours(1));
    EXPECT_EQ(energy->EndInfiniteEnergyTime().ToIsoString(), "2024-03-05T09:08:09+03:00");
    // Sets the end to the given time instead of adding to it, and puts the energy to -1. The Local
    // kind is why the end is written with +03:00 while the untouched reduce time has no offset.
    energy->EnterInfiniteEnergy(DateTime(2024, 3, 6, 0, 0, 0, DateTimeKind::Local));
    Frame();
    EXPECT_EQ(
        Stored("energy_localdata"),
        R"({"Energy":-1,"LastEnergyReduceTime":"1970-01-01T00:00:00","EndInfiniteEnergyTime":"2024-03-06T00:00:00+03:00"})");
}

TEST_F(SaveRecordTest, PassCheckUnlockAndRunState) {
    Start();
    PassCheckLocalDataManager* pass = Data().PassCheckLocalDataManagerAgent();
    EXPECT_EQ(pass->GetFirstUnlockedData(), nullptr);
    pass->GetData(1)->SetFreeItemState(PassCheckRewardState::GetReward);
    // Unlocks both items of the tiers up to 2, but only where they are still locked. The free item
    // of tier 1 has moved past that state and must not fall back to Unlocked.
    pass->UpdatePassCheckLocalData(2);
    EXPECT_EQ(pass->GetData(1)->FreeItemState(), PassCheckRewardState::GetReward);
    EXPECT_EQ(pass->GetData(1)->AdItemState(), PassCheckRewardState::Unlocked);
    EXPECT_EQ(pass->GetData(2)->FreeItemState(), PassCheckRewardState::Unlocked);
    EXPECT_EQ(pass->GetData(3)->FreeItemState(), PassCheckRewardState::Locked);
    // Tier 1 has an unlocked ad item and is still passed over, so the search goes by the free
    // item's state.
    EXPECT_EQ(pass->GetFirstUnlockedData(), pass->GetData(2));

    GlobalData* run = DataManager::Instance()->GlobalDataAgent();
    // Failures are counted for one level at a time: level 5 twice gives 2, and the first failure
    // of level 6 replaces the id and starts again at 1.
    run->AddLevelFailCount(5);
    run->AddLevelFailCount(5);
    EXPECT_EQ(run->FailCount(), 2);
    run->AddLevelFailCount(6);
    EXPECT_EQ(run->FailLevelId(), 6);
    EXPECT_EQ(run->FailCount(), 1);
    run->GetLevelExternalPropsInfo()->UseDoubleCoinsProp = true;
    // The getter returns the same object every time, so a flag set through one call is seen by the
    // next, and Reset clears that object in place.
    EXPECT_EQ(run->GetLevelExternalPropsInfo(), run->GetLevelExternalPropsInfo());
    run->GetLevelExternalPropsInfo()->Reset();
    EXPECT_FALSE(run->GetLevelExternalPropsInfo()->UseDoubleCoinsProp);
}

}  // namespace
