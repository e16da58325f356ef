// Whole levels of the burger stand played as a player would, headless at a fixed step with seeded
// random: from a fresh data folder (a new player goes straight into the first level) or a returning
// player's save (the level select opened on the node). The scripted player taps the stage and presses
// the windows' buttons; the level's own windows run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/PropManager.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIRoot.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/DateTime.h"
#include "data/save/EnergyLocalData.h"
#include "data/save/GlobalData.h"
#include "data/save/LevelLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/PropLocalData.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/CustomerData.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/ConStrUI.h"
#include "framework/ui/Window.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/CustomerRender.h"
#include "level/customer/ai/AICustomer.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/overlay/UIContentProgressItem.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "level/overlay/UIRequestItem.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/window/UILevelSelected.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/Pointer.h"
#include "tests/common/ShotWindow.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/ScriptedPlayer.h"

namespace {

using play::ScriptedPlayer;

// The tests share one sequence: an Enter function brings a level to Init with its goal window
// open, RunGoalWindowOut() brings it to play, then PlayToWin() or Idle() decides the run and
// WaitFor() follows the windows after it. Local(), Record() and Run() look at the live data;
// Saved() and SavedLevel() read what has been stored. Skipping RunGoalWindowOut() would start the
// scripted play before the level runs.
class WholeLevelTest : public playtest::FreshFolderGame {
protected:
    void SetUp() override {
        FreshFolderGame::SetUp();
        // Seeding on each SetUp() makes runs repeatable, including those a test starts by calling
        // TearDown() and SetUp() itself. The pause test and the button walk depend on that.
        engine::Random::InitState(20261229);
        // Taken before the test body can replace it. The source is static, so a replacement would
        // otherwise outlast this test and leak into the next one.
        mapSource = UILevelSelected::GetSelectedNodeSource();
    }
    void TearDown() override {
        // Put back before the base tears the game down: the replacement holds a raw pointer to a
        // node of this game's world data.
        UILevelSelected::SetSelectedNodeSource(mapSource);
        FreshFolderGame::TearDown();
    }

    /// A new player: login and the automatic entry into the first level, up to its goal window.
    void EnterAsNewPlayer() {
        StartGame();
        CloseAppOpenAd();
        ASSERT_TRUE(player.WaitFor([] { return ScriptedPlayer::LevelState() == LevelFsmState::Init; }, 900));
        // Fixes which level a new player gets, as the tests below look up results and records
        // under the literal 100101.
        ASSERT_EQ(LevelManager::LevelId, 100101);
    }
    /// A returning player outside a level: the start scene with the world loaded and a save that passed
    /// every level before `levelId` on stage 1; then the level select on the level's node, and Start.
    void EnterFromSave(int levelId, int energy = 30) {
        StartGame();
        // The login is not walked here, so the world data is initialised by hand. Without it
        // Nodes() would have no stage to list and no level would be marked as passed.
        WorldDataManager::Instance()->Init();
        // Integer division gives the stage: 200301 / 100000 = 2, so stages 1 and 2 are walked. All
        // of stage 1's ids below 200301 are marked, stage 2 is marked up to but not including
        // 200301, and the level itself stays unpassed.
        for (int stage = 1; stage <= levelId / 100000; ++stage)
            for (const WorldLevelDataInfo* node : Nodes(stage))
                for (const LevelData* row : node->LevelDataList)
                    if (row->Id < levelId) Record(row->Id).SetIsLevelPassed(true);
        Local()->StageLocalDataManagerAgent()->SetLatestLevelId(levelId);
        // Set before Start is pressed, so the level is entered with a known amount; the losses
        // below are measured against the default of 30.
        SetEnergy(energy);
        OpenLevelSelectOn(levelId);
        player.Press(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel, "BtnStartGame");
        // The level id is checked along with the state, so Init counts only when it belongs to the
        // level asked for.
        ASSERT_TRUE(player.WaitFor(
            [levelId] {
                return LevelManager::LevelId == levelId && ScriptedPlayer::LevelState() == LevelFsmState::Init;
            },
            900));
        // The test stood the window in for the world map's; the main scene registers its own.
        UIManager::Current()->GetRoot(UIRootType::TopWindow)->UnRegister(ConStrUI::LevelSelectedPanel);
    }
    /// The level-select window on the node holding the level (the world map's tap on the node).
    /// The world map's node source, put back after a test picked nodes itself.
    UILevelSelected::SelectedNodeSource mapSource;
    // Stands in for a tap on the world map: it finds the node whose rows include the level, makes
    // it the selected node and opens the window. Which row of the node is offered is the window's
    // own choice, so the caller checks CurLevelData(). The result is null if the window did not
    // open or has another type.
    UILevelSelected* OpenLevelSelectOn(int levelId) {
        WorldLevelDataInfo* picked = nullptr;
        for (WorldLevelDataInfo* node : Nodes(levelId / 100000))
            for (const LevelData* row : node->LevelDataList)
                if (row->Id == levelId) picked = node;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this function must return a pointer.
        EXPECT_NE(picked, nullptr) << "no node holds " << levelId;
        // The pointer is captured by value, since the source is called after this function has
        // returned.
        UILevelSelected::SetSelectedNodeSource([picked] { return picked; });
        UIManager* ui = UIManager::Current();
        // From the start scene the window is not registered yet; from the main scene it already
        // is. Checking first lets the helper work in both places without a second registration.
        if (!ui->GetRoot(UIRootType::TopWindow)->IsRegistered(ConStrUI::LevelSelectedPanel))
            ui->Register<UILevelSelected>(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel);
        auto* window =
            dynamic_cast<UILevelSelected*>(ui->OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel));
        player.Frames(30);  // its show clip
        return window;
    }
    /// The goal window flies its icons to the HUD and closes by itself.
    void RunGoalWindowOut() {
        ASSERT_TRUE(player.WaitFor([] { return ScriptedPlayer::LevelRunning(); }, 600))
            << "state " << static_cast<int>(ScriptedPlayer::LevelState());
    }

    static LocalData* Local() { return DataManager::CurrentLocalData(); }
    static GlobalData* Run() { return DataManager::Current()->GlobalDataAgent(); }
    // Lists a stage's nodes in the order of its LevelList. An unknown stage gives an empty list,
    // so loops over it simply do nothing.
    static std::vector<WorldLevelDataInfo*> Nodes(int stageId = 1) {
        std::vector<WorldLevelDataInfo*> nodes;
        WorldStageDataInfo* stage = WorldDataManager::Instance()->GetWorldStageDataInfo(stageId);
        if (!stage) return nodes;
        for (int level : stage->LevelList) nodes.push_back(stage->GetWorldLevelDataInfo(level));
        return nodes;
    }
    // The stage comes from the id: 100201 / 100000 = 1. The reference leads into the live save, so
    // SetIsLevelPassed() through it changes what the running game sees at once; use SavedLevel()
    // to check what was stored.
    static LevelLocalData& Record(int levelId) {
        return Local()->StageLocalDataManagerAgent()->GetData(levelId / 100000, true)->GetLevelLocalData(levelId);
    }
    static int Coins() { return Local()->CurrencyLocalDataAgent()->Coin(); }
    static int Energy() { return Kettlemoor::PlayerEnergyManager::Instance()->Energy(); }
    static void SetEnergy(int value) {
        Kettlemoor::PlayerEnergyManager::Instance()->SetEnergy(value);
        // The time of the last reduction is moved to now together with the value, so the record
        // does not pair the new amount with an older time. The stamp is skipped when there is no
        // energy record.
        if (EnergyLocalData* record = Local()->EnergyLocalDataAgent()) record->SetLastReduceTime(DateTime::Now());
    }
    // The root defaults to Window; windows on another root, such as the main menu on TopWindow,
    // need it passed or they count as closed.
    static bool IsOpen(const std::string& uiName, UIRootType root = UIRootType::Window) {
        return ScriptedPlayer::OpenWindow(root, uiName) != nullptr;
    }
    // Joins the open windows of the two roots for failure messages, so a wait that runs out shows
    // where the game was stuck.
    static std::string Windows() {
        std::string out;
        for (UIRootType root : {UIRootType::Window, UIRootType::TopWindow})
            for (const std::string& name : ScriptedPlayer::OpenWindows(root)) out += name + " ";
        return out;
    }

    /// The error lines logged so far, one a line.
    std::string Errors() const {
        std::string out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) out += line.text + "\n";
        return out;
    }
    static nlohmann::json Saved(const std::string& key) {
        // A missing key is read as {}, so value(name, default) gives the default and the check
        // fails on it. The last argument turns parse exceptions off: malformed text yields a
        // discarded value instead of a throw.
        return nlohmann::json::parse(engine::Prefs::GetString(key, "{}"), nullptr, false);
    }
    /// The saved record of a level, searched through the stage save.
    static nlohmann::json SavedLevel(int levelId) {
        nlohmann::json found;
        // std::function gives the lambda a name it can call itself by, which a lambda held in
        // `auto` could not do here. It captures by reference, so `walk` and `found` must outlive
        // the calls, as they do inside this function.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
            // LevelId alone could also occur in some other object of the save; asking for
            // EnterLevelCount as well picks out the level's record. The walk does not stop at a
            // match, so a later one would replace it. With no match the result stays null.
            if (j.is_object() && j.contains("LevelId") && j["LevelId"] == levelId && j.contains("EnterLevelCount"))
                found = j;
            // Structured means array or object, and iterating an object visits its values, so the
            // record is found at whatever depth the save nests it.
            if (j.is_structured())
                for (const auto& item : j) walk(item);
        };
        walk(Saved("stage_localdata_manager"));
        return found;
    }

    // The player advances the game through the fixture's Tick(), so its waits, presses and pauses
    // run on the same fixed step as the rest of the test.
    ScriptedPlayer player{[this] { Tick(); }};
};

constexpr UIRootType kWin = UIRootType::Window;
constexpr UIRootType kTop = UIRootType::TopWindow;

TEST_F(WholeLevelTest, ServingEveryoneWinsAndTheNextNodePlaysItsLevels) {
    EnterAsNewPlayer();
    // Noted after entry and before play, so the checks at the end measure what this one run
    // changed.
    const int coins = Coins();
    const int energy = Energy();
    RunGoalWindowOut();
    player.PlayToWin(120);
    // PlayToWin() returning is no proof of a win, so the win window is awaited separately; the
    // closing steps of the level lie between the two.
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameWinPanel); }, 60 * 15)) << Windows();
    // Shared ownership keeps the sheet readable after the level's scene is gone. The coin check in
    // the main scene needs it at a point where mGameController is already null.
    const std::shared_ptr<LevelResult> sheet = LevelManager::mGameController->GetLevelResultShared();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(player.SeenCustomers(), 3);
    EXPECT_TRUE(sheet->IsSuccess());
    EXPECT_FALSE(IsOpen(ConStrUI::GameFailPanel));
    EXPECT_EQ(Energy(), energy) << "a won level costs no energy";
    EXPECT_EQ(energy, 30);

    player.Press(kWin, ConStrUI::GameWinPanel, "BtnContinue");
    ASSERT_TRUE(player.WaitFor([] { return ActiveSceneName() == "MainScene" && SwitchDone(); }, 600)) << Windows();
    // The purse must grow by the sheet's coins plus its combo coins, paid once: with 40 and 10 it
    // rises by 50.
    EXPECT_EQ(Coins(), coins + sheet->CoinCount + sheet->ComboCoinCount);
    EXPECT_TRUE(Record(100101).IsLevelPassed());
    EXPECT_EQ(Local()->StageLocalDataManagerAgent()->LatestLevelId(), 100101);
    EXPECT_EQ(Run()->JustPlayLevelResult, nullptr) << "the world map took the sheet for its after-level sequence";
    EXPECT_EQ(LevelManager::mGameController, nullptr) << "the level's run went with its scene";

    // The latest node is 100201's: its level select plays 100201, then 100202.
    WorldLevelDataInfo* next = WorldDataManager::Instance()->GetLatestLevelDataInfo(1, false);
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(next->LevelDataList.empty());
    EXPECT_EQ(next->LevelDataList.front()->Id, 100201);
    UILevelSelected* select = OpenLevelSelectOn(100201);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->CurLevelData()->Id, 100201);
    // 100201 and 100202 are rows of the same node. Marking the first as passed makes the window
    // move on to the second, but the choice is made on opening, hence the close and reopen.
    Record(100201).SetIsLevelPassed(true);
    player.Press(kTop, ConStrUI::LevelSelectedPanel, "BtnClose");
    player.Frames(30);
    select = OpenLevelSelectOn(100202);
    EXPECT_EQ(select->CurLevelData()->Id, 100202);
}

TEST_F(WholeLevelTest, AWonFirstLevelIsThereAfterTheGameIsStartedAgain) {
    EnterAsNewPlayer();
    RunGoalWindowOut();
    player.PlayToWin(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameWinPanel); }, 60 * 15)) << Windows();
    player.Press(kWin, ConStrUI::GameWinPanel, "BtnContinue");
    ASSERT_TRUE(player.WaitFor([] { return ActiveSceneName() == "MainScene" && SwitchDone(); }, 600)) << Windows();
    player.Frames(30);
    // Read in the main scene, after the win has been paid out, so it is the figure that both the
    // stored save and the next start must show.
    const int coins = Coins();
    ASSERT_GT(coins, 0);

    // Emptied right before the restart so that Errors() speaks for the exit and not for the level
    // played before it.
    log.Clear();
    Restart();
    EXPECT_EQ(Errors(), "") << "a clean exit from the main scene";
    // The default is the failing answer: a record without the field reads as false and cannot pass
    // for a won level.
    EXPECT_EQ(SavedLevel(100101).value("IsLevelPassed", false), true) << Saved("stage_localdata_manager").dump();
    EXPECT_EQ(Saved("stage_localdata_manager").value("LatestLevelId", -1), 100101);
    EXPECT_EQ(Saved("currency_localdata").value("Coin", -1), coins);
    EXPECT_EQ(Saved("energy_localdata").value("Energy", -1), 30);

    // The next start is a returning player's: the login's Play leads to the main menu and its map.
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(player.WaitFor(
        [] { return ScriptedPlayer::FindButton(UIRootType::Loading, "UILoginPanel", "BtnEnterGame") != nullptr; }, 120))
        << Windows();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "老玩家，进入主页面"));
    player.Press(UIRootType::Loading, "UILoginPanel", "BtnEnterGame");
    ASSERT_TRUE(player.WaitFor([] { return ActiveSceneName() == "MainScene" && SwitchDone(); }, 600)) << Windows();
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Record(100101).IsLevelPassed());
    // Still 1 from the level that was played: loading the save and walking to the main menu must
    // not count as entering a level.
    EXPECT_EQ(Record(100101).EnterLevelCount(), 1);
    EXPECT_EQ(Energy(), 30);
    WorldLevelDataInfo* next = WorldDataManager::Instance()->GetLatestLevelDataInfo(1, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->LevelDataList.front()->Id, 100201) << "the map goes on from the won level";
    EXPECT_TRUE(IsOpen("UIMainMenuPanel", kTop)) << Windows();
    EXPECT_EQ(Errors(), "");
}

// One level to be won. The budget goes straight to PlayToWin(); a level that needs longer play
// gets a larger number here rather than a change in the test.
struct WinCase {
    int levelId;
    float budget;  // seconds of play
};

// WithParamInterface is added beside the fixture because WholeLevelTest already derives from
// GoogleTest's Test; TestWithParam would bring in that base a second time.
class PlayToWinTest : public WholeLevelTest, public ::testing::WithParamInterface<WinCase> {};

/// The scripted player reads its recipes from the stations: toppings, fries, drinks, and the noodle
/// bar's press, pot, eggs and dumplings win as the burger stand does.
TEST_P(PlayToWinTest, TheScriptedPlayerWinsFromTheStationsRecipes) {
    const int levelId = GetParam().levelId;
    EnterFromSave(levelId);
    ASSERT_EQ(LevelManager::LevelId, levelId);
    RunGoalWindowOut();
    player.PlayToWin(GetParam().budget);
    // Waits for either ending, so a lost run stops here and is reported with its sheet's figures
    // instead of using up the whole wait for a win window.
    ASSERT_TRUE(
        player.WaitFor([] { return IsOpen(ConStrUI::GameWinPanel) || IsOpen(ConStrUI::GameFailPanel); }, 60 * 30))
        << Windows() << " state " << static_cast<int>(ScriptedPlayer::LevelState());
    const LevelResult* sheet = ScriptedPlayer::Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->IsSuccess()) << "coins " << sheet->CoinCount << " dishes " << sheet->DishCount << " likes "
                                    << sheet->LikeCount << " goal " << sheet->GoalValue;
    EXPECT_TRUE(IsOpen(ConStrUI::GameWinPanel)) << Windows();
    // Neither count can be negative, so a sum of zero means both are zero. A win that wasted food
    // along the way still fails.
    EXPECT_EQ(sheet->BurnCount + sheet->GabageFoodCount, 0) << "nothing burnt or thrown away";
    EXPECT_EQ(Energy(), 30);
    EXPECT_EQ(Errors(), "");
}

// The level id becomes the suffix of the test's name, as in .../100301. GoogleTest wants such
// names unique and made of letters, digits or underscores, so a level can be listed once.
INSTANTIATE_TEST_SUITE_P(Levels, PlayToWinTest,
                         ::testing::Values(WinCase{100301, 200}, WinCase{100302, 200}, WinCase{100501, 200},
                                           WinCase{100701, 200}, WinCase{100901, 240}, WinCase{200101, 200},
                                           WinCase{200301, 200}, WinCase{200501, 200}, WinCase{200701, 240}),
                         [](const auto& info) { return std::to_string(info.param.levelId); });

TEST_F(WholeLevelTest, IdlingLosesThroughTheExtraCustomersAndTheGoalSummary) {
    EnterAsNewPlayer();
    RunGoalWindowOut();
    player.Idle(120);
    // Checked without a further wait: when Idle() returns, the level must already have moved on to
    // the extra-chance check.
    EXPECT_EQ(ScriptedPlayer::LevelState(), LevelFsmState::CheckExtra);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 120)) << Windows();
    // Declining the offer is what lets the level end. The goal summary and the fail window follow
    // by themselves, in that order.
    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GoalEndPanel); }, 120)) << Windows();
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameFailPanel); }, 60 * 5)) << Windows();
    EXPECT_FALSE(ScriptedPlayer::Sheet()->IsSuccess());
    // A loss costs 5 energy: 30 on entry, 25 now. The other lost runs below use the same figure.
    EXPECT_EQ(Energy(), 25);
    EXPECT_EQ(Run()->FailLevelId(), 100101);
    EXPECT_EQ(Run()->FailCount(), 1);
    EXPECT_EQ(Record(100101).ResultValue(), 0);
}

TEST_F(WholeLevelTest, RunningOutOfTimeOffersExtraTimeAndStoresTheResult) {
    EnterFromSave(100302);
    RunGoalWindowOut();
    player.Idle(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 600)) << Windows();
    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameFailPanel); }, 60 * 5)) << Windows();
    // A timed-out run stores the coins it earned as its result, unlike the idle run of 100101 and
    // the failed condition of 100601, which store 0.
    EXPECT_EQ(Record(100302).ResultValue(), ScriptedPlayer::Sheet()->CoinCount);
    EXPECT_EQ(Energy(), 25);
}

TEST_F(WholeLevelTest, AReplayWithTheSuperCookerStartsAFreshRunAndSpendsEnergyOnlyForTheLoss) {
    EnterFromSave(100302);
    RunGoalWindowOut();
    player.Idle(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 600)) << Windows();
    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameFailPanel); }, 60 * 5)) << Windows();
    player.Frames(60);
    // Holding the old sheet keeps its memory occupied. If it were released, the new sheet could be
    // allocated at the same address and the inequality below would say nothing.
    const std::shared_ptr<LevelResult> lost = LevelManager::mGameController->GetLevelResultShared();
    ASSERT_EQ(Energy(), 25) << "the loss spends one level's energy";
    const int superCooker = Kettlemoor::CommonFormManager::GlobalConfigAgent()->SupperCookPropId;
    // The same record is read again after the replay, so the pointer shows the stock going from 1
    // to 0 without another lookup.
    const PropLocalData* stock = Kettlemoor::PropManager::Instance()->GetPropLocalData(superCooker);
    ASSERT_NE(stock, nullptr);
    ASSERT_EQ(stock->RemainCount(), 1) << "a new player's one super cooker";
    // Read from the store without a restart: the entry into the level must already have been
    // written while the run is still going on.
    ASSERT_EQ(SavedLevel(100302).value("EnterLevelCount", -1), 1);

    // The booster is chosen before Replay is pressed, because the press starts the new run with
    // whatever is selected at that moment.
    player.Press(kWin, ConStrUI::GameFailPanel, "Prop_SuperCook");
    player.Press(kWin, ConStrUI::GameFailPanel, "BtnReplay");
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GoalPanel); }, 120)) << Windows();
    EXPECT_EQ(ScriptedPlayer::LevelState(), LevelFsmState::Init);
    EXPECT_EQ(stock->RemainCount(), 0) << "the booster is used";
    EXPECT_TRUE(Run()->GetLevelExternalPropsInfo()->UseSuperCookerProp);
    // The replay counts as a second entry and is stored at once, although it has cost no energy
    // yet.
    EXPECT_EQ(SavedLevel(100302).value("EnterLevelCount", -1), 2);
    const std::shared_ptr<LevelResult> fresh = LevelManager::mGameController->GetLevelResultShared();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, lost) << "a new sheet";
    EXPECT_EQ(fresh->CoinCount, 0);
    EXPECT_TRUE(player.WaitFor([] { return !IsOpen(ConStrUI::GameFailPanel); }, 120)) << "it hides and closes";

    // The second run plays with the super cooker on every station and costs nothing until it is lost.
    RunGoalWindowOut();
    // Goes through the stage's stations one by one, so a station the booster missed is named by
    // its id in the failure.
    for (Content* station : ScriptedPlayer::Stage()->GetAreaContents())
        EXPECT_TRUE(station->IsSuperState()) << "station " << station->Id;
    EXPECT_EQ(Energy(), 25) << "the replay spends no energy";
    player.Idle(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 600)) << Windows();
    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameFailPanel); }, 60 * 5)) << Windows();
    // Two losses in one session: 30 - 5 = 25, then 25 - 5 = 20. The replay between them left the
    // amount at 25.
    EXPECT_EQ(Energy(), 20) << "the second loss spends its own energy";
    EXPECT_EQ(Run()->FailCount(), 2);
    // The session's data must hold the second run's sheet itself, not a copy and not the first
    // one.
    EXPECT_EQ(Run()->JustPlayLevelResult, fresh);
    EXPECT_EQ(Errors(), "");
}

TEST_F(WholeLevelTest, HomeFromThePauseMenuCostsEnergyAndCountsAFailure) {
    EnterFromSave(100201);
    RunGoalWindowOut();
    player.Seconds(2);
    // Zero means no failed level is noted yet, so the id and the count found at the end come from
    // leaving this level.
    ASSERT_EQ(Run()->FailLevelId(), 0);
    player.Press(kWin, ConStrUI::GamePanel, "BtnConfig");
    player.Frames(30);
    EXPECT_TRUE(LevelManager::Instance()->IsPauseGame()) << "the pause menu holds the level";
    // Home does not leave at once: it opens a confirmation in the same window, and BtnYes carries
    // it out. The frames between give the dialog time to appear.
    player.Press(kWin, ConStrUI::ConfigPanel, "BtnHome");
    player.Frames(30);
    player.Press(kWin, ConStrUI::ConfigPanel, "BtnYes");
    ASSERT_TRUE(player.WaitFor([] { return ActiveSceneName() == "MainScene" && SwitchDone(); }, 600)) << Windows();
    EXPECT_EQ(Energy(), 25);
    EXPECT_EQ(Run()->FailLevelId(), 100201);
    EXPECT_EQ(Run()->FailCount(), 1) << "one failure counted";
}

TEST_F(WholeLevelTest, AnUnhappyCustomerFailsTheConditionAndTheTryAgainIsDeclined) {
    EnterFromSave(100601);
    RunGoalWindowOut();
    player.Idle(120);
    EXPECT_EQ(ScriptedPlayer::LevelState(), LevelFsmState::TargetFail) << Windows();
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::FailureConditionPanel); }, 60)) << Windows();
    // The unhappy customer's bubble is lifted above the window's mask with the food it asks for.
    const std::shared_ptr<Customer> unhappy = ScriptedPlayer::Sheet()->UnHappyCustomer.lock();
    // The sheet refers to the customer weakly. Locking it keeps the customer alive through the
    // checks, but its bubble may go earlier, so the bubble is tested again further down.
    ASSERT_TRUE(unhappy && unhappy->mUIOrderItem);
    // The bubble carries a Canvas of its own only while it is lifted: present here, and gone again
    // once the extra-chance window has opened.
    const auto* lifted = unhappy->mUIOrderItem->GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting());
    EXPECT_EQ(lifted->sortingLayerName(), "UI");
    // The food pictures have sorting groups with their own layer, so lifting the canvas alone
    // would leave them behind the mask.
    for (const auto* picture : unhappy->mUIOrderItem->gameObject()->GetComponentsInChildren<engine::SortingGroup>())
        EXPECT_EQ(picture->sortingLayerName, "UI");
    player.Seconds(2.5f);
    EXPECT_TRUE(IsOpen(ConStrUI::FailureConditionPanel)) << "it stays about 3 s";
    // Together with the 2.5 seconds before, this brackets the window's stay: it must still be open
    // then and give way to the extra chance within the next 120 frames.
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 120)) << Windows();
    // By this time the customer may have lost its bubble; then there is no canvas left to check.
    if (unhappy->mUIOrderItem) {
        EXPECT_EQ(unhappy->mUIOrderItem->GetComponent<engine::Canvas>(), nullptr) << "put back under the windows";
    }
    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GoalEndPanel); }, 120)) << Windows();
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameFailPanel); }, 60 * 5)) << Windows();
    EXPECT_EQ(Record(100601).ResultValue(), 0) << "a failed condition stores no result";
    EXPECT_EQ(Energy(), 25);
}

TEST_F(WholeLevelTest, ATryAgainRevivesTheLevelWithFullPatienceAndTheEndReportsIt) {
    EnterFromSave(100601);
    RunGoalWindowOut();
    player.Idle(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 600)) << Windows();
    // Takes the offer where the tests above decline it with BtnClose, which sends the level back
    // into play instead of on to its end.
    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnUseProp");
    ASSERT_TRUE(player.WaitFor([] { return ScriptedPlayer::LevelRunning(); }, 600))
        << "state " << static_cast<int>(ScriptedPlayer::LevelState()) << " " << Windows();
    // LevelRunning() is true in the Revive state too, so this second check tells the revived level
    // from ordinary play.
    EXPECT_EQ(ScriptedPlayer::LevelState(), LevelFsmState::Revive);
    EXPECT_EQ(ScriptedPlayer::Sheet()->ReviveCount, 1);
    EXPECT_FALSE(ScriptedPlayer::Sheet()->CheckGameFalse()) << "the condition starts again";
    // Only customers waiting on an order are compared; those still walking in or leaving have no
    // running patience to refill.
    for (const auto& agent : LevelManager::mGameController->GetCustomerManager()->mAICustomerList)
        if (agent->CustomerAgent && agent->CustomerAgent->IsOrderState()) {
            EXPECT_FLOAT_EQ(agent->CustomerAgent->GetPatiencePercent(), 1.0f) << "patience full again";
        }
    // Idle again: the try is used up (offered for sale now); closed, the end reports the revive.
    player.Idle(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 600)) << Windows();
    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameFailPanel); }, 60 * 10))
        << Windows() << " state " << static_cast<int>(ScriptedPlayer::LevelState());
    // Collects the host calls that mention level_end, one a line, so the report can be searched
    // and is printed whole on failure. Emptiness is checked first to tell a missing report from
    // one with a wrong count.
    std::string ends;
    for (const auto& call : host.calls()) {
        const std::string args = engine::FormatHostArgs(call.args);
        if (args.find("\"level_end\"") != std::string::npos) ends += args + "\n";
    }
    EXPECT_FALSE(ends.empty());
    EXPECT_NE(ends.find("resurrection_times\":1"), std::string::npos) << ends;
}

/// One whole won run of 100101, paused for 20 s of game time after `pauseAfter` frames of play
/// (none when negative): its sheet's coins and its frames of play.
struct RunFigures {
    // Starts at a value no finished run yields, so a run that never filled in its figures fails
    // the comparison with zero.
    int coins = -1;
    int playFrames = 0;
};

TEST_F(WholeLevelTest, APauseStopsTheLevelAndChangesNothingOfTheRun) {
    // Plays the level from entry to win and returns its figures. A negative argument leaves the
    // pause out, which makes the same code serve as the baseline.
    auto run = [this](int pauseAfter) {
        RunFigures figures;
        EnterAsNewPlayer();
        RunGoalWindowOut();
        int counted = 0;
        // A second player replaces the fixture's own because the count has to be taken on every
        // tick it makes. The test for running and unpaused comes before Tick(), so a frame is
        // judged by the state it starts in.
        ScriptedPlayer counting([&] {
            if (ScriptedPlayer::LevelRunning() && !LevelManager::Instance()->IsPauseGame()) ++counted;
            Tick();
        });
        if (pauseAfter >= 0) {
            counting.Frames(pauseAfter);
            CustomerManagerBase* customers = LevelManager::mGameController->GetCustomerManager();
            const float clock = customers->ElapsedTime();
            // The count and the customers' clock are noted right before the press; 20 s of ticking
            // must leave the clock where it was.
            const int before = counted;
            counting.Press(kWin, ConStrUI::GamePanel, "BtnConfig");
            counting.Seconds(20);
            EXPECT_TRUE(LevelManager::Instance()->IsPauseGame());
            EXPECT_FLOAT_EQ(customers->ElapsedTime(), clock) << "the clock stands still";
            counting.Press(kWin, ConStrUI::ConfigPanel, "BtnConfig");
            EXPECT_TRUE(counting.WaitFor([] { return !LevelManager::Instance()->IsPauseGame(); }, 120));
            // Up to two frames are allowed because the level still runs for a moment around the
            // press and the resume. A pause that did not hold would add the frames of 20 s.
            EXPECT_LE(counted - before, 2) << "no play while paused";
        }
        counting.PlayToWin(120);
        figures.coins = ScriptedPlayer::Sheet()->CoinCount;
        figures.playFrames = counted;
        return figures;
    };
    const RunFigures plain = run(-1);
    // Rebuilds the game by hand between the runs, giving the second one a new player and the same
    // random seed. Without the reseeding the two runs would meet different customers and could not
    // be compared. GoogleTest's own TearDown() then ends the second game.
    TearDown();
    SetUp();
    const RunFigures paused = run(20);
    EXPECT_GT(plain.coins, 0);
    EXPECT_EQ(paused.coins, plain.coins);
    // Coins must agree exactly, while the length may differ by the frames lost or gained at the
    // edges of the pause.
    EXPECT_NEAR(paused.playFrames, plain.playFrames, 2);
}

enum class QuitAt { Playing, GoalWindow, GoalSummary };

// One moment to quit at. `name` is used as the suffix of the test's name, so it must be unique and
// free of spaces.
struct QuitCase {
    const char* name;
    QuitAt moment;
};

class WholeLevelQuitTest : public WholeLevelTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(WholeLevelQuitTest, QuittingMidLevelWritesTheRecordsAndSpendsNothing) {
    EnterAsNewPlayer();
    switch (GetParam().moment) {
        case QuitAt::Playing:
            RunGoalWindowOut();
            // Four seconds are too short to finish the level; the assertion after it makes sure
            // the quit really happens during play.
            player.PlayToWin(4);
            ASSERT_TRUE(ScriptedPlayer::LevelRunning());
            break;
        case QuitAt::GoalWindow:
            // Nothing has to be done for this moment: entering the level ends with the goal window
            // open, and RunGoalWindowOut() is left out on purpose.
            ASSERT_TRUE(IsOpen(ConStrUI::GoalPanel)) << Windows();
            break;
        case QuitAt::GoalSummary:
            RunGoalWindowOut();
            player.Idle(120);
            ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 600)) << Windows();
            player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
            ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GoalEndPanel); }, 120)) << Windows();
            ASSERT_EQ(ScriptedPlayer::LevelState(), LevelFsmState::GoalEnd);
            break;
    }
    // The placeholder tells a key that was never written from one holding an empty text, so the
    // comparison after the restart also catches the key being created.
    const std::string unlocked = engine::Prefs::GetString(LocalData::UnlockedCookerContentKey, "<none>");
    // A tripwire: every state but the current one is taken out, so a step on the way out (the goal
    // window's ContentUpgrade, the summary's Celebrate) logs that the state is missing.
    LevelFsmManager* machine = LevelManager::Instance()->LevelStateManager.get();
    // Walks the state numbers from Story to Settlement inclusive, so the enum must keep these two
    // as its ends with no gaps between. The current state stays registered because the machine is
    // still in it.
    for (int state = static_cast<int>(LevelFsmState::Story); state <= static_cast<int>(LevelFsmState::Settlement);
         ++state)
        if (static_cast<LevelFsmState>(state) != machine->CurState)
            machine->UnRegister(static_cast<LevelFsmState>(state));
    // Cleared after the states are taken out and before the restart, so the error check covers the
    // way out and nothing earlier.
    log.Clear();
    Restart();
    EXPECT_EQ(LevelManager::mGameController, nullptr) << "the level's run went with the engine";
    EXPECT_EQ(SavedLevel(100101).value("EnterLevelCount", -1), 1) << Saved("stage_localdata_manager").dump();
    // The default here is true, the failing answer, so a record without the field cannot pass as
    // an unpassed level.
    EXPECT_EQ(SavedLevel(100101).value("IsLevelPassed", true), false);
    EXPECT_EQ(Saved("energy_localdata").value("Energy", -1), 30) << "leaving is not losing";
    EXPECT_EQ(Errors(), "") << "a clean exit";
    EXPECT_EQ(engine::Prefs::GetString(LocalData::UnlockedCookerContentKey, "<none>"), unlocked)
        << "the stations' unlock show did not run on the way out";
    // The next start reads the saves: the player is no longer new.
    StartGame();
    EXPECT_EQ(Energy(), 30);
    // Entering was counted when the level began, and quitting neither takes that back nor adds to
    // it.
    EXPECT_EQ(Record(100101).EnterLevelCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, WholeLevelQuitTest,
                         ::testing::Values(QuitCase{"WhilePlaying", QuitAt::Playing},
                                           QuitCase{"WithTheGoalWindowOpen", QuitAt::GoalWindow},
                                           QuitCase{"WithTheGoalSummaryOpen", QuitAt::GoalSummary}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- every button, pressed as players do

enum class Moment { Playing, Paused, ConfirmingHome, ExtraCustomers, Failed, Won };

struct WalkCase {
    const char* name;
    Moment moment;
};

// Runs one fresh game per button: Reach() brings the level to the moment, Buttons() lists what can
// be pressed there, and after each round of presses UnexpectedErrors() and Doubles() look for
// damage. Rounds are comparable because SetUp() reseeds the random numbers.
class ButtonWalkTest : public WholeLevelTest, public ::testing::WithParamInterface<WalkCase> {
protected:
    /// Brings a new player's first level to the moment; a new player cannot leave the first level, so
    /// the way home is walked on a returning player's 100201.
    void Reach(Moment moment) {
        // This choice comes first because the two ways in differ in the save they start from; from
        // RunGoalWindowOut() on they share the same path.
        if (moment == Moment::ConfirmingHome)
            EnterFromSave(100201);
        else
            EnterAsNewPlayer();
        RunGoalWindowOut();
        switch (moment) {
            case Moment::Playing:
                player.Seconds(2);
                break;
            case Moment::Paused:
            case Moment::ConfirmingHome:
                player.Seconds(2);
                player.Press(kWin, ConStrUI::GamePanel, "BtnConfig");
                player.Frames(30);
                if (moment == Moment::ConfirmingHome) {
                    player.Press(kWin, ConStrUI::ConfigPanel, "BtnHome");
                    player.Frames(30);
                }
                break;
            // Failing leads through the extra-chance offer, so both moments share the idle run;
            // Failed then declines the offer and waits one window further.
            case Moment::ExtraCustomers:
            case Moment::Failed:
                player.Idle(120);
                ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 600));
                player.Frames(60);
                if (moment == Moment::Failed) {
                    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
                    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameFailPanel); }, 600));
                    player.Frames(60);
                }
                break;
            case Moment::Won:
                player.PlayToWin(120);
                ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameWinPanel); }, 60 * 15));
                player.Frames(60);
                break;
        }
    }
    // A button is kept by root, window and name rather than by pointer, since the game is rebuilt
    // between rounds and pointers from the first one would dangle.
    struct Target {
        UIRootType root;
        std::string window, field;
    };
    static std::vector<Target> Buttons() {
        std::vector<Target> out;
        for (UIRootType root : {kWin, kTop})
            for (const std::string& window : ScriptedPlayer::OpenWindows(root)) {
                Window* w = ScriptedPlayer::OpenWindow(root, window);
                // A window without a panel has no objects to search and is passed over.
                if (!w || !w->ObjPanel) continue;
                for (engine::Button* button : w->ObjPanel->GetComponentsInChildren<engine::Button>(false))
                    out.push_back({root, window, button->gameObject()->name()});
            }
        return out;
    }
    /// No window name is live twice on a root.
    static std::string Doubles() {
        std::string out;
        for (UIRootType root : {kWin, kTop, UIRootType::Effect}) {
            // The manager and the root are both allowed to be missing, as a pressed button may
            // have led to a scene change.
            UIRoot* r = UIManager::Current() ? UIManager::Current()->GetRoot(root) : nullptr;
            if (!r) continue;
            std::vector<std::string> names;
            for (Window* w : r->LiveWindows())
                if (w && w->IsActive) names.push_back(w->Name);
            // Sorting puts equal names side by side, so comparing neighbours is enough. A name
            // live three times is listed twice; a list of one or none yields nothing.
            std::sort(names.begin(), names.end());
            for (size_t i = 1; i < names.size(); ++i)
                if (names[i] == names[i - 1]) out += names[i] + " ";
        }
        return out;
    }
    /// Error lines outside the few a level's start or the main scene of this build logs.
    std::string UnexpectedErrors() const {
        std::string out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error &&
                line.text.find("The world map has no map controller") == std::string::npos &&
                line.text.find("No UIRequestItem") == std::string::npos)
                out += line.text + "\n";
        return out;
    }
};

TEST_P(ButtonWalkTest, EveryButtonPressedOnceTwiceAtOnceAndTwiceAFrameApartIsSafe) {
    Reach(GetParam().moment);
    // The list comes from the first game and is reused for the later ones, which reach the same
    // moment with the same seed.
    const std::vector<Target> targets = Buttons();
    ASSERT_FALSE(targets.empty()) << Windows();
    for (size_t t = 0; t < targets.size(); ++t) {
        const Target target = targets[t];
        SCOPED_TRACE(target.window + "." + target.field);
        // The first button uses the game that supplied the list. For the others the game is built
        // again, since the previous presses may have left the level or spent something.
        if (t > 0) {
            TearDown();
            SetUp();
            Reach(GetParam().moment);
        }
        // Coins are noted and the log emptied after Reach(), so what follows is charged to the
        // presses and not to the play before them.
        const int coins = Coins();
        log.Clear();
        // Two fingers in one frame, then a third press a frame later.
        if (engine::Button* button = ScriptedPlayer::FindButton(target.root, target.window, target.field)) {
            // Both presses are injected with different pointer numbers before the next frame runs,
            // so the game meets them in a single frame.
            ScriptedPlayer::InjectPress(button, 0);
            ScriptedPlayer::InjectPress(button, 1);
        }
        player.Frames(1);
        // The first two presses may have closed the window or hidden the button, so this third one
        // is an attempt whose outcome is not checked.
        player.TryPress(target.root, target.window, target.field);
        player.Seconds(3);
        EXPECT_EQ(UnexpectedErrors(), "");
        EXPECT_EQ(Doubles(), "") << "a window open twice";
        // Entry is with 30 and a loss costs 5, so 25 is the lowest a single charge can leave;
        // charging twice would give 20.
        EXPECT_GE(Energy(), 25) << "energy spent more than once";
        const LevelResult* sheet = ScriptedPlayer::Sheet();
        // Without a sheet nothing can have been earned, and the purse may then not grow at all.
        // With a sheet of 40 coins and 10 combo coins, earned is 50 and a growth of up to 100
        // passes, which leaves room for a doubled reward.
        const int earned = sheet ? sheet->CoinCount + sheet->ComboCoinCount : 0;
        EXPECT_LE(Coins() - coins, 2 * earned) << "coins granted more than once (a double at most)";
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, ButtonWalkTest,
                         ::testing::Values(WalkCase{"Playing", Moment::Playing}, WalkCase{"Paused", Moment::Paused},
                                           WalkCase{"ConfirmingHome", Moment::ConfirmingHome},
                                           WalkCase{"ExtraCustomers", Moment::ExtraCustomers},
                                           WalkCase{"Failed", Moment::Failed}, WalkCase{"Won", Moment::Won}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the won run, drawn

class LevelShotTest : public WholeLevelTest {
protected:
    // Taken from the shot window so that bounds and pixel positions computed in the tests match
    // the size of the saved pictures.
    static constexpr int kWidth = testkit::ShotWindow::kWidth, kHeight = testkit::ShotWindow::kHeight;

    // The base comes first because it sets up the engine that the shot window is attached to. If
    // the window does not open, the assertion ends the set-up before the attachment.
    void SetUp() override {
        WholeLevelTest::SetUp();
        ASSERT_TRUE(shots.Open());
        shots.Attach(*e);
    }
    // Undoes SetUp() in reverse: detach while the engine still exists, tear the game down, then
    // close the window.
    void TearDown() override {
        shots.Detach();
        WholeLevelTest::TearDown();
        shots.Close();
    }

    /// Saves the frame drawn last and compares it with its reference beside the tests.
    void ExpectShot(const std::string& name) {
        // The name serves twice, for the picture saved under "level" and for the reference file,
        // so renaming a shot means renaming its reference too.
        testkit::ExpectLikeReference(shots.Save("level", name),
                                     std::filesystem::path(KETTLEMOOR_TEST_DATA) / "shots" / (name + ".png"));
    }
    // Projects a world position through the stage's camera and drops the depth. The result is in
    // the same pixels as ScreenCentre(), with y growing upwards, so the two can be compared
    // directly.
    static engine::Vector2 OnScreen(const engine::Vector3& world) {
        StageManager* stage = ScriptedPlayer::Stage();
        const engine::Vector3 s = stage->GameCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    testkit::ShotWindow shots;
};

TEST_F(LevelShotTest, TheWonRunDrawsTheStageBubblesTheGrillsBarAndTheWinWindow) {
    EnterAsNewPlayer();
    RunGoalWindowOut();
    player.Frames(2);
    ExpectShot("stage");

    // The first customer seated with its order bubble above it.
    ASSERT_TRUE(player.WaitFor(
        [] {
            for (const auto& agent : LevelManager::mGameController->GetCustomerManager()->mAICustomerList)
                if (agent->CustomerAgent && agent->CustomerAgent->IsOrderState()) return true;
            return false;
        },
        600));
    // Gives the bubble time to finish appearing before it is measured and drawn.
    player.Frames(30);
    // The customer is looked up after the wait, not remembered from the predicate, so it is one
    // that is still ordering now. With several, the last in the list is used.
    const Customer* customer = nullptr;
    for (const auto& agent : LevelManager::mGameController->GetCustomerManager()->mAICustomerList)
        if (agent->CustomerAgent && agent->CustomerAgent->IsOrderState()) customer = agent->CustomerAgent.get();
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(customer->mUIOrderItem);
    const engine::Vector2 bubble = testkit::ScreenCentre(customer->mUIOrderItem.Get());
    ASSERT_NE(customer->GetCustomerRender(), nullptr);
    const engine::Vector2 seat = OnScreen(customer->GetCustomerRender()->transform()->position());
    EXPECT_GT(bubble.y, seat.y) << "the bubble is above its customer";
    // A quarter of the screen width is allowed sideways, enough for a bubble that is shifted but
    // not for one over a distant seat.
    EXPECT_LT(std::abs(bubble.x - seat.x), kWidth / 4.0f) << "and over it";
    ExpectShot("order_bubble");

    // A patty on the grill with its bar over it.
    player.TapArea(101);
    // The tap on area 101 starts the cooking here, in area 102, whose content is the one with the
    // progress bar.
    Content* grill = ScriptedPlayer::Stage()->GetArea(102)->CookContent();
    // Waiting for more than 0.3 makes the drawn bar visibly part filled. The active flag is tested
    // first, so a value left while the bar is off does not count.
    ASSERT_TRUE(player.WaitFor([grill] { return grill->ProgressActive() && grill->ProgressValue() > 0.3f; }, 300));
    ASSERT_NE(grill->ProgressItem(), nullptr);
    const engine::Vector2 bar = testkit::ScreenCentre(grill->ProgressItem());
    const engine::Vector2 onGrill = OnScreen(grill->transform()->position());
    EXPECT_LT(std::abs(bar.x - onGrill.x), kWidth / 8.0f) << "the bar is over the grill";
    EXPECT_LT(std::abs(bar.y - onGrill.y), kHeight / 8.0f);
    ExpectShot("grill_bar");

    // The run goes on from here with the patty already cooking; the same level supplies the last
    // picture.
    player.PlayToWin(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameWinPanel); }, 60 * 15));
    // Lets the window's opening movements come to rest, as the reference shows it settled.
    player.Frames(90);
    ExpectShot("win_window");
}

}  // namespace

TEST_F(LevelShotTest, ACustomerWithARequestShowsItsBubbleAboveIt) {
    EnterFromSave(100201);
    RunGoalWindowOut();
    // The level's second customer is of the kind with a request; it asks on arriving at the bar.
    const Customer* asking = nullptr;
    // The predicate writes the customer into `asking`, so the one that ended the wait is the one
    // examined below.
    ASSERT_TRUE(player.WaitFor(
        [&asking] {
            for (const auto& agent : LevelManager::mGameController->GetCustomerManager()->mAICustomerList) {
                const Customer* c = agent->CustomerAgent.get();
                // The bubble is asked for along with the customer's kind, because such a customer
                // exists before it has arrived and made its request.
                if (c && c->CustomerDataAgent && c->CustomerDataAgent->Id == 5 && c->mUIRequestItem) asking = c;
            }
            return asking != nullptr;
        },
        60 * 20))
        << Errors();
    player.Frames(10);
    ASSERT_TRUE(asking->mUIRequestItem) << "the bubble stays while the customer asks";
    ASSERT_TRUE(asking->mUIRequestItem->TxtRequest);
    // The exact wording is compared, so a bubble that appears with placeholder text fails even
    // though its position is right.
    EXPECT_EQ(asking->mUIRequestItem->TxtRequest->text(), "Hurry up, please!") << "the request's words, not a stand-in";
    const engine::Vector2 bubble = testkit::ScreenCentre(asking->mUIRequestItem.Get());
    ASSERT_NE(asking->GetCustomerRender(), nullptr);
    const engine::Vector2 feet = OnScreen(asking->GetCustomerRender()->transform()->position());
    EXPECT_GT(bubble.y, feet.y) << "the bubble is above its customer";
    EXPECT_LT(std::abs(bubble.x - feet.x), kWidth / 4.0f) << "and over it";
    ExpectShot("request_bubble");
    EXPECT_EQ(Errors(), "");
}

TEST_F(LevelShotTest, ALostRunDrawsTheFailWindowOverTheStage) {
    EnterAsNewPlayer();
    RunGoalWindowOut();
    player.Idle(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::ExtraChancePanel); }, 600)) << Windows();
    player.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::GameFailPanel); }, 60 * 5)) << Windows();
    player.Frames(90);
    // Its buttons sit on the screen, in reach and on top.
    for (const char* field : {"BtnReplay", "BtnUpgrade", "BtnClose"}) {
        const engine::Button* button = ScriptedPlayer::FindButton(kWin, ConStrUI::GameFailPanel, field);
        ASSERT_NE(button, nullptr) << field;
        const engine::Vector2 at = testkit::ScreenCentre(button);
        // Strict bounds keep the button's centre off the very edge. Being on screen is not enough
        // to be pressed, so the next check asks what lies on top at that point and names it on
        // failure.
        EXPECT_TRUE(at.x > 0 && at.x < kWidth && at.y > 0 && at.y < kHeight) << field << " off screen";
        EXPECT_TRUE(ScriptedPlayer::IsOnTop(button)) << field << " covered by " << ScriptedPlayer::TopAt(button);
    }
    // A new player's boosters are all locked: a lock with no stock badge.
    for (const char* field : {"Prop_SuperCook", "Prop_DoubleCoins", "Prop_FastCooking"}) {
        const engine::Button* booster = ScriptedPlayer::FindButton(kWin, ConStrUI::GameFailPanel, field);
        ASSERT_NE(booster, nullptr) << field;
        const engine::Transform* count = booster->transform()->Find("Count");
        // The badge must exist and be switched off; a missing child fails as well, so renaming it
        // cannot make the check pass unnoticed.
        EXPECT_TRUE(count && !count->gameObject()->activeSelf()) << field;
    }
    ExpectShot("fail_window");
}

TEST_F(LevelShotTest, TheWayHomeConfirmationDimsTheCustomersBubbles) {
    EnterFromSave(100201);
    RunGoalWindowOut();
    const Customer* seated = nullptr;
    ASSERT_TRUE(player.WaitFor(
        [&seated] {
            for (const auto& agent : LevelManager::mGameController->GetCustomerManager()->mAICustomerList)
                if (agent->CustomerAgent && agent->CustomerAgent->IsOrderState() && agent->CustomerAgent->mUIOrderItem)
                    seated = agent->CustomerAgent.get();
            return seated != nullptr;
        },
        600));
    player.Frames(30);
    // Measured before the pause. The level stands still from then on, so the same point can be
    // read in both pictures.
    const engine::Vector2 bubble = testkit::ScreenCentre(seated->mUIOrderItem.Get());
    namespace fs = std::filesystem;
    // Saved without a reference: this picture serves only as the bright side of the comparison
    // below.
    const fs::path before = shots.Save("level", "before_pause");

    player.Press(kWin, ConStrUI::GamePanel, "BtnConfig");
    player.Frames(30);
    player.Press(kWin, ConStrUI::ConfigPanel, "BtnHome");
    player.Frames(60);
    ExpectShot("home_confirmation");
    // The bubble lies under the dialog's mask like the rest of the stage, not drawn over it.
    testkit::Picture plain(before),
        dimmed(fs::path(KETTLEMOOR_BINARY_DIR) / "screenshots" / "level" / "home_confirmation.png");
    ASSERT_TRUE(plain.surface && dimmed.surface);
    // Screen positions count y from the bottom, picture rows from the top, so the row is flipped:
    // y = 0 becomes row kHeight - 1.
    const int x = static_cast<int>(bubble.x), y = kHeight - 1 - static_cast<int>(bubble.y);
    // Checked before the pixels are read, since a position outside the picture would address
    // memory that is not part of it.
    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight);
    const uint8_t* a = plain.At(x, y);
    const uint8_t* b = dimmed.At(x, y);
    // Adds the first three bytes of the pixel. The sum must drop by more than 90: 680 in the plain
    // picture needs less than 590 under the mask. The margin keeps small drawing differences from
    // passing as dimming.
    EXPECT_GT(a[0] + a[1] + a[2], b[0] + b[1] + b[2] + 90)
        << "the bubble at " << x << "," << y << " is as bright under the mask as without it";
}

TEST_F(LevelShotTest, TheFailedConditionDrawsItsMarkWithTheUnhappyBubbleLit) {
    EnterFromSave(100601);
    RunGoalWindowOut();
    player.Idle(120);
    ASSERT_TRUE(player.WaitFor([] { return IsOpen(ConStrUI::FailureConditionPanel); }, 60)) << Windows();
    // Long enough for the mark to be drawn, yet well inside the window's short stay, after which
    // it closes by itself.
    player.Frames(40);
    const std::shared_ptr<Customer> unhappy = ScriptedPlayer::Sheet()->UnHappyCustomer.lock();
    ASSERT_TRUE(unhappy && unhappy->mUIOrderItem);
    const engine::Vector2 bubble = testkit::ScreenCentre(unhappy->mUIOrderItem.Get());
    ExpectShot("failure_condition");
    testkit::Picture shot(std::filesystem::path(KETTLEMOOR_BINARY_DIR) / "screenshots" / "level" /
                          "failure_condition.png");
    ASSERT_TRUE(shot.surface);
    const int x = static_cast<int>(bubble.x), y = kHeight - 1 - static_cast<int>(bubble.y);
    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight);
    const uint8_t* at = shot.At(x, y);
    // The opposite of the dimming check: the three bytes must sum to more than 600 out of 765, an
    // average above 200, so a bubble left under the mask fails.
    EXPECT_GT(at[0] + at[1] + at[2], 3 * 200) << "the bubble at " << x << "," << y << " is dimmed with the stage";
}
