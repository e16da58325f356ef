// A new player through all of world 1, headless at a fixed step with seeded random and a stepped
// clock, from a fresh data folder: the first level with its guide, the map's guides, every level in
// the order the map opens them, one loss taken on with the extra chance, one retried from the fail
// window, the first upgrade and the others as the coins allow. After each checked step the saves are
// read back from the store, and a restart loads the same records and puts the map's marker on the same
// node. Stage 1 and stage 2 are two tests so each stays short under the sanitizers: the first ends on
// the checkpoint the second starts from (tests/play/data/world1-stage1.txt, the records as stage 1
// leaves them; KETTLEMOOR_WRITE_CHECKPOINT=1 writes it anew). The benchmark plays both in one run.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/PropManager.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/LevelLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/PropLocalData.h"
#include "data/save/PropLocalDataManager.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/RewardData.h"
#include "data/tables/TaskData.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/NewPlayer.h"
#include "tests/play/ScriptedPlayer.h"

namespace {

using play::NewPlayer;

class WorldOneRunTest : public playtest::FreshFolderGame {
protected:
    void SetUp() override {
        // A fixed day, moved on a second each 60 frames, so the records' times are the same each run.
        clock.Set(engine::Clock::TimePoint{} + std::chrono::hours(24 * 20800 + 9));
        engine::Clock::SetSource(&clock);
        FreshFolderGame::SetUp();
        engine::Random::InitState(20261229);
    }
    void TearDown() override {
        FreshFolderGame::TearDown();
        engine::Clock::SetSource(nullptr);
    }
    bool WithGuides() override { return true; }
    static std::filesystem::path Checkpoint() {
        return std::filesystem::path(KETTLEMOOR_TEST_DATA) / "world1-stage1.txt";
    }
    static LocalData* Local() { return DataManager::CurrentLocalData(); }
    static int Coins() { return Local()->CurrencyLocalDataAgent()->Coin(); }
    static int Energy() { return Kettlemoor::PlayerEnergyManager::Instance()->Energy(); }
    static StageLocalData* Stage(int id) { return Local()->StageLocalDataManagerAgent()->GetData(id, true); }
    static LevelLocalData& Record(int levelId) { return Stage(levelId / 100000)->GetLevelLocalData(levelId); }
    static int Latest() { return Local()->StageLocalDataManagerAgent()->LatestLevelId(); }
    /// The stock of the extra chance's props (extra customers, extra time, try again).
    static int Chances() {
        const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
        int stock = 0;
        for (int id : {config->AddExtraCustomerPropId, config->AddExtraTimePropId, config->TryAgainPropId})
            if (const PropLocalData* record = Kettlemoor::PropManager::Instance()->GetPropLocalData(id))
                stock += record->RemainCount();
        return stock;
    }
    static constexpr int kDiamond = 1, kCoin = 2;  // the reward rows' prop ids of the currencies
    static int Stock(int propId) {
        const PropLocalData* record = Kettlemoor::PropManager::Instance()->GetPropLocalData(propId);
        return record ? record->RemainCount() : 0;
    }
    static int Keys() { return Local()->KeyTaskLocalDataAgent()->KeyCount(); }

    /// Quits and starts again as a returning player: the same records load and the map's marker
    /// stands on the same node.
    void RestartAndCompare(const std::string& row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(newPlayer.SettleOnMap());
        player.Frames(5);
        const std::string records = NewPlayer::RecordTexts();
        const int node = NewPlayer::MarkerNode();
        Restart();
        StartGame();
        CloseAppOpenAd();
        ASSERT_TRUE(newPlayer.EnterMap());
        EXPECT_EQ(NewPlayer::RecordTexts(), records);
        ASSERT_TRUE(newPlayer.SettleOnMap());
        EXPECT_EQ(NewPlayer::MarkerNode(), node);
    }
    /// Plays the next level of the settled map to its win; the coins it earned are in the save.
    void WinNext(int* levelId = nullptr) {
        int level = 0;
        ASSERT_TRUE(newPlayer.StartNextLevel(&level));
        const int coins = Coins();
        int earned = -1;
        ASSERT_TRUE(newPlayer.WinLevel(&earned)) << level;
        EXPECT_TRUE(Record(level).IsLevelPassed()) << level;
        EXPECT_EQ(Coins(), coins + earned) << level;
        if (levelId) *levelId = level;
    }

    /// Plays on from the settled map until `last` is won: upgrades bought between levels as the coins
    /// allow, and with `losses` the fourth level (a dish goal) lost and taken on with the extra chance,
    /// the seventh lost and retried from the fail window.
    void PlayUpTo(int last, bool losses, std::vector<int>& played) {
        bool extraChanceTaken = !losses, retried = !losses;
        int level = 0;
        while (!Record(last).IsLevelPassed() && played.size() < 60) {
            ASSERT_TRUE(newPlayer.SettleOnMap()) << "after " << played.back();
            const int stage = std::max(1, Latest() / 100000);
            const int coinsBefore = Coins();
            const int bought = newPlayer.BuyUpgrades(stage);
            if (bought > 0) {
                EXPECT_LT(Coins(), coinsBefore);
            }
            upgrades += bought;
            ASSERT_TRUE(newPlayer.SettleOnMap());
            if (!extraChanceTaken && played.size() == 3) {
                // Three quarters of the goal served, the rest after the extra chance's prop.
                ASSERT_TRUE(newPlayer.StartNextLevel(&level));
                const int energy = Energy();
                ASSERT_TRUE(newPlayer.IdleToExtraChance(true));
                const int chances = Chances();
                ASSERT_TRUE(newPlayer.TakeExtraChanceAndWin());
                EXPECT_EQ(Chances(), chances - 1) << "one extra chance's prop spent";
                EXPECT_TRUE(Record(level).IsLevelPassed());
                EXPECT_EQ(Energy(), energy) << "a won level costs no energy";
                extraChanceTaken = true;
                played.push_back(level);
                RestartAndCompare("extra chance");
                continue;
            }
            if (!retried && played.size() == 6) {
                // Nothing served: the loss, then Replay in the fail window, then the win.
                ASSERT_TRUE(newPlayer.StartNextLevel(&level));
                const int energy = Energy();
                ASSERT_TRUE(newPlayer.IdleToExtraChance());
                ASSERT_TRUE(newPlayer.DeclineAndRetry());
                EXPECT_EQ(Record(level).EnterLevelCount(), 2);
                ASSERT_TRUE(newPlayer.WinLevel());
                EXPECT_TRUE(Record(level).IsLevelPassed());
                EXPECT_EQ(Energy(), energy - 5) << "the loss took its energy";
                retried = true;
                played.push_back(level);
                RestartAndCompare("retry");
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(WinNext(&level));
            played.push_back(level);
        }
    }

    engine::ManualClock clock;
    int frames = 0;
    int upgrades = 0;
    play::ScriptedPlayer player{[this] {
        Tick();
        if (++frames % 60 == 0) clock.Advance(std::chrono::seconds(1));
    }};
    NewPlayer newPlayer{player};
};

TEST_F(WorldOneRunTest, ANewPlayerPlaysStageOne) {
    StartGame();
    CloseAppOpenAd();

    // The first level, straight from the login, with its guide.
    ASSERT_TRUE(newPlayer.EnterFirstLevel());
    int earned = -1;
    ASSERT_TRUE(newPlayer.WinLevel(&earned));
    EXPECT_TRUE(Record(100101).IsLevelPassed());
    EXPECT_EQ(Latest(), 100101);
    EXPECT_EQ(NewPlayer::Guides(), std::vector<int>{1});
    EXPECT_EQ(Coins(), earned);
    RestartAndCompare("first level");

    // The map's guide leads into 100201, which has a guide of its own.
    int level = 0;
    ASSERT_NO_FATAL_FAILURE(WinNext(&level));
    ASSERT_EQ(level, 100201);
    EXPECT_EQ(NewPlayer::Guides(), (std::vector<int>{1, 109, 2}));
    const int coins = Coins();

    // Back on the map the first upgrade's guide buys the grill.
    ASSERT_TRUE(newPlayer.SettleOnMap());
    EXPECT_EQ(Stage(1)->GetContentLevel(102), 2) << "the grill at level 2";
    EXPECT_EQ(Coins(), coins - 50);
    EXPECT_EQ(NewPlayer::Guides(), (std::vector<int>{1, 109, 2, 104}));
    upgrades = 1;
    RestartAndCompare("first upgrade");

    std::vector<int> played{100101, 100201};
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(101001, true, played));
    EXPECT_EQ(played.size(), 21u);
    EXPECT_GT(upgrades, 1) << "the coins earned buy more than the first upgrade";
    // The stage's last node opens stage 2's region.
    ASSERT_TRUE(newPlayer.SettleOnMap());
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 1);
    EXPECT_EQ(Keys(), 6);
    RestartAndCompare("end of stage 1");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "nothing went wrong on the way";

    // The checkpoint stage 2's run starts from is this run's records.
    const std::string records = NewPlayer::RecordTexts();
    if (std::getenv("KETTLEMOOR_WRITE_CHECKPOINT")) std::ofstream(Checkpoint()) << records;
    std::ifstream in(Checkpoint());
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), records) << "stage 1 no longer ends on the checkpoint; write it anew";
}

TEST_F(WorldOneRunTest, FromStageOnesCheckpointThePlayerPlaysStageTwoToTheEndOfWorldOne) {
    std::ifstream in(Checkpoint());
    ASSERT_TRUE(in) << Checkpoint();
    // Into the store before the game reads it, as a save from an earlier session.
    for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        engine::Prefs::SetString(line.substr(0, space), line.substr(space + 1));
    }
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(newPlayer.EnterMap());
    ASSERT_TRUE(Record(101001).IsLevelPassed());
    EXPECT_EQ(Keys(), 6);

    // Stage 1's keys cover the first key group's three tasks; each grants its reward rows.
    ASSERT_TRUE(newPlayer.SettleOnMap());
    std::map<int, int> expected{{kCoin, Coins()}, {kDiamond, Local()->CurrencyLocalDataAgent()->Diamond()}};
    for (int task : {1, 2, 3})
        for (int id : Kettlemoor::CommonFormManager::GetTaskData(task)->RewardIdList.value_or(std::vector<int>{})) {
            const RewardData* row = Kettlemoor::CommonFormManager::GetRewardData(id);
            ASSERT_NE(row, nullptr) << id;
            if (!expected.count(row->PropId)) expected[row->PropId] = Stock(row->PropId);
            expected[row->PropId] += row->PropCount;
        }
    EXPECT_EQ(newPlayer.ClaimKeyTasks(), 3);
    EXPECT_EQ(Local()->KeyTaskLocalDataAgent()->TaskIdList(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Keys(), 0) << "1 + 2 + 3 keys spent";
    for (const auto& [prop, count] : expected) {
        const int now = prop == kCoin      ? Coins()
                        : prop == kDiamond ? Local()->CurrencyLocalDataAgent()->Diamond()
                                           : Stock(prop);
        EXPECT_EQ(now, count) << "prop " << prop;
    }
    RestartAndCompare("key task");

    std::vector<int> played{101001};
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(201001, false, played));
    EXPECT_EQ(played.size(), 21u) << "stage 2's 20 levels";
    ASSERT_TRUE(newPlayer.SettleOnMap());
    EXPECT_EQ(Latest(), 201001);
    EXPECT_EQ(Keys() + 6, 12) << "12 keys earned, 6 of them spent on stage 1's tasks";
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 1);
    const std::vector<int> guides = NewPlayer::Guides();
    EXPECT_NE(std::find(guides.begin(), guides.end(), 108), guides.end()) << "the next-world guide, stepless";
    RestartAndCompare("end of world 1");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "nothing went wrong on the way";
}

}  // namespace
