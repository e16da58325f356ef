// A new player through all of world 1, headless at a fixed step with seeded random, from a fresh data
// folder: the first level with its guide, the map's guides, every level in the order the map opens
// them, one loss taken on with the extra chance, one retried from the fail window, and the first
// upgrade. After each checked step the saves are read back from the store, and a restart loads the
// same records and puts the map's marker on the same node.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/Time.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/NewPlayer.h"
#include "tests/play/ScriptedPlayer.h"

namespace {

using play::NewPlayer;

class WorldOneRunTest : public playtest::FreshFolderGame {
protected:
    bool WithGuides() override { return true; }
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

    play::ScriptedPlayer player{[this] { Tick(); }};
    NewPlayer newPlayer{player};
};

TEST_F(WorldOneRunTest, ANewPlayerPlaysEveryLevelOfWorldOne) {
    engine::Random::InitState(20261229);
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
    RestartAndCompare("first upgrade");

    std::vector<int> played{100101, 100201};
    bool extraChanceTaken = false, retried = false;
    while (Latest() != 201001 && played.size() < 60) {
        ASSERT_TRUE(newPlayer.SettleOnMap()) << "after " << played.back();
        // Upgrades as the coins allow, in the stage being played.
        const int stage = std::max(1, Latest() / 100000);
        const int coinsBefore = Coins();
        if (newPlayer.BuyUpgrades(stage) > 0) EXPECT_LT(Coins(), coinsBefore);
        ASSERT_TRUE(newPlayer.SettleOnMap());
        if (!extraChanceTaken && played.size() == 3) {
            // A loss taken on with the extra chance's prop, then won.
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
            // A loss retried from the fail window, then won.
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
    EXPECT_EQ(played.size(), 41u);
    ASSERT_TRUE(newPlayer.SettleOnMap());
    EXPECT_EQ(Latest(), 201001);
    EXPECT_EQ(Keys(), 12);
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 1);
    const std::vector<int> guides = NewPlayer::Guides();
    EXPECT_NE(std::find(guides.begin(), guides.end(), 108), guides.end());
    RestartAndCompare("end of world 1");
}

}  // namespace
