// The main menu's three reward tabs in the whole game, headless at a fixed step on a stepped clock:
// daily sign-in over two starts a day apart (collect, then double through the advertisement), a key
// won in a level and spent on the first key task, and the level pass's first tier collected free and
// by advertisement. Each step is read back from the store, then again after a restart.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/view/UITipsPanel.h"
#include "app/widget/UITipItem.h"
#include "app/window/UILogin.h"
#include "data/save/DailyLocalDataManager.h"
#include "data/save/DataManager.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/PassCheckLocalDataManager.h"
#include "data/tables/LevelData.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/rules/LevelResult.h"
#include "level/window/UILevelSelected.h"
#include "meta/daily/DailyItem.h"
#include "meta/daily/DailyItemListController.h"
#include "meta/daily/UIDaily.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/map/point/LevelPointItem.h"
#include "meta/menu/BottomBtnController.h"
#include "meta/menu/UIMainMenu.h"
#include "meta/pass/PassCheckItem.h"
#include "meta/pass/PassCheckListController.h"
#include "meta/pass/PassCheckReward.h"
#include "meta/pass/UIPassCheck.h"
#include "meta/task/TaskItemListController.h"
#include "meta/task/UITask.h"
#include "meta/task/UITaskItem.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/ScriptedPlayer.h"

using namespace std::chrono;
using play::ScriptedPlayer;

namespace {

// The fixture puts the whole game on a manual clock and a scripted host. Taps go through the
// scripted player or straight into the event system, time moves when the test ticks, and results
// are read as in-memory values through Data() and as saved JSON through Stored(). The ASSERT lines
// in its helpers leave only the helper, so a test that called one runs on after the failure is
// recorded.
class TabsPlayTest : public playtest::FreshFolderGame {
protected:
    // The clock is set to 10 March 2025, 09:00, and installed before the base SetUp, so whatever
    // reads the time during that set-up already sees the test's date. The sign-in test counts its
    // days from this moment.
    void SetUp() override {
        clock.Set(sys_days{2025y / March / 10} + hours(9));
        engine::Clock::SetSource(&clock);
        FreshFolderGame::SetUp();
        // The host has a rewarded advertisement and grants it; no interstitial is ready.
        host.SetBoolResult("isRewardLoaded", true);
        host.SetBoolResult("isInterstitialLoaded", false);
        // Both messages are sent from inside the show call: the reward first, then the close.
        // Tests still tick a few steps after the press before they look at the result. A test that
        // needs another ending registers its own handler under the same name.
        host.OnCall("showRewardAd", [this](const engine::HostArgs&) {
            host.SendMessage("GetReward");
            host.SendMessage("RewardClose");
        });
    }
    // The order is the reverse of SetUp: the game goes down while the manual clock is still its
    // source, and only then is the source cleared. The clock is a member of this fixture, so a
    // source left pointing at it would dangle once the fixture is destroyed.
    void TearDown() override {
        FreshFolderGame::TearDown();
        engine::Clock::SetSource(nullptr);
    }

    static LocalData* Data() { return DataManager::Instance()->LocalDataAgent(); }
    static std::string Stored(const char* key) { return engine::Prefs::GetString(key); }
    // A plain substring search in the saved JSON, so the expected part must match the writer's
    // field order and spacing exactly. Neighbouring list entries can be checked together, as in
    // {"Id":0,...},{"Id":1,...}.
    static bool Holds(const char* key, const std::string& part) { return Stored(key).find(part) != std::string::npos; }
    static UIMainMenu* Menu() {
        return dynamic_cast<UIMainMenu*>(UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIMainMenuPanel"));
    }
    // Null when no such window is open or when it is not a W, so callers assert the result before
    // using it.
    template <class W>
    static W* Tab(const char* name) {
        return dynamic_cast<W*>(ScriptedPlayer::OpenWindow(UIRootType::Window, name));
    }

    /// Login, Play and the main scene up to the main menu.
    void EnterMainScene() {
        // Hides the base version and calls it, adding the check that the menu is really there,
        // since the tab helpers start from it.
        FreshFolderGame::EnterMainScene();
        ASSERT_NE(Menu(), nullptr);
    }
    /// The bar's button for that tab, tapped; the slide and the cards' reveal are waited out.
    void OpenTab(MainMenuBtnEnum which, const char* window) {
        ASSERT_NE(Menu(), nullptr);
        BottomBtnItem* button = nullptr;
        // Empty slots in the bar are skipped, and button stays null if no item carries the wanted
        // value, which the assert below reports.
        for (const auto& item : Menu()->MainPanel()->BottomController->BottomBtnItemList)
            if (item && item->BtnEnum == which) button = item.Get();
        ASSERT_NE(button, nullptr);
        const engine::Vector2 centre = testkit::ScreenCentre(button);
        // Down and up share pointer 0 and one position with no tick between them, so the game
        // meets them as a tap without movement.
        engine::EventSystem::InjectPointerDown(0, centre);
        engine::EventSystem::InjectPointerUp(0, centre);
        // Seconds divided by the step length give the number of ticks, so the wait stays 1.5 game
        // seconds if the step changes.
        Tick(static_cast<int>(1.5f / kStep));
        ASSERT_EQ(Menu()->CurSelectedPanel(), window);
    }
    /// A finger's press at the button's centre, once nothing covers it.
    void Press(engine::Button* button) {
        // Takes the button itself rather than a window and button name, which is what list cells
        // need: several cards in one panel have a button of the same name.
        ASSERT_NE(button, nullptr);
        // Waits at most 120 ticks and stops at the first one where the button is on top. If it is
        // still covered, the assert names what lies over it instead of pressing the wrong thing.
        for (int i = 0; i < 120 && !ScriptedPlayer::IsOnTop(button); ++i) Tick();
        ASSERT_TRUE(ScriptedPlayer::IsOnTop(button)) << "covered by " << ScriptedPlayer::TopAt(button);
        ScriptedPlayer::InjectPress(button, 0);
        Tick();
    }
    /// The reward popup shows, and its button closes it.
    void CloseRewardPopup() {
        ASSERT_TRUE(
            player.WaitFor([] { return ScriptedPlayer::OpenWindow(UIRootType::TopWindow, "UIGetRewardPanel"); }, 60));
        player.Press(UIRootType::TopWindow, "UIGetRewardPanel", "BtnEnsure");
        Tick(30);
    }
    /// The keys of the tips on screen.
    static std::vector<std::string> TipsShown() {
        // Collects text keys, not the displayed words, so the expectation does not depend on the
        // language. Without a tips window or its panel the list is empty.
        std::vector<std::string> keys;
        Window* tips = UIManager::Current()->FindWindow(UIRootType::Tips, "UITipsPanel");
        if (!tips || !tips->ObjPanel) return keys;
        for (auto* item : tips->ObjPanel->GetComponentsInChildren<Kettlemoor::UITipItem>(false))
            if (item->StrInfo) keys.push_back(item->StrInfo->Key());
        return keys;
    }
    /// Warning and error lines logged since the last clear, one a line.
    std::string Complaints() const {
        // An empty result means nothing above Info was logged. Tests clear the log just before the
        // stretch they judge, so earlier lines do not count.
        std::string out;
        for (const engine::LogLine& line : log.Lines())
            if (line.level != engine::LogLevel::Info) out += line.text + "\n";
        return out;
    }

    engine::ManualClock clock;
    // The player advances the game through this callback, so its waits and presses run the
    // fixture's own Tick.
    ScriptedPlayer player{[this] { Tick(); }};
};

TEST_F(TabsPlayTest, DayOneIsCollectedThenTheNextDayDayTwoIsDoubled) {
    SaveWithPassed({100101});
    EnterMainScene();
    OpenTab(MainMenuBtnEnum::Dairy, "UIDailyPanel");
    // Balances are read just before the press and compared as differences, so the tests do not
    // depend on what a fresh save starts with.
    const int coins = Data()->CurrencyLocalDataAgent()->Coin();
    player.Press(UIRootType::Window, "UIDailyPanel", "BtnGetReward");
    EXPECT_EQ(Data()->CurrencyLocalDataAgent()->Coin(), coins + 50);
    CloseRewardPopup();
    Tick();
    // Ids count from 0, so Id 0 is day 1. State 3 is collected and 0 is locked; the next morning's
    // start turns day 2 from 0 into 2, which is open.
    EXPECT_TRUE(Holds("daily_localdata_manager", R"({"Id":0,"State":3},{"Id":1,"State":0})"))
        << Stored("daily_localdata_manager");
    EXPECT_TRUE(Holds("currency_localdata", "\"Coin\":" + std::to_string(coins + 50))) << Stored("currency_localdata");
    EXPECT_EQ(ScriptedPlayer::FindButton(UIRootType::Window, "UIDailyPanel", "BtnGetReward"), nullptr)
        << "no day is open any more";

    // The next morning: day 2 is open and the advertisement doubles it.
    Tick();
    Restart();
    // The day passes between the two runs: the clock now reads 11 March, 09:00, before the next
    // start looks at the date.
    clock.Advance(hours(24));
    EnterMainScene();
    EXPECT_TRUE(Holds("daily_localdata_manager", R"({"Id":0,"State":3},{"Id":1,"State":2})"))
        << Stored("daily_localdata_manager");
    OpenTab(MainMenuBtnEnum::Dairy, "UIDailyPanel");
    UIDaily* tab = Tab<UIDaily>("UIDailyPanel");
    ASSERT_NE(tab, nullptr);
    // The index also counts from 0, so 1 is day 2.
    EXPECT_EQ(UIDaily::FocusIndex(*Data()->DailyLocalDataManager()), 1);
    const int diamonds = Data()->CurrencyLocalDataAgent()->Diamond();
    log.Clear();
    player.Press(UIRootType::Window, "UIDailyPanel", "BtnDoubleReward");
    Tick(3);  // the host's reward and close arrive
    EXPECT_EQ(host.CallCount("showRewardAd"), 1u);
    EXPECT_EQ(Data()->CurrencyLocalDataAgent()->Diamond(), diamonds + 20) << "10 diamonds, doubled";
    CloseRewardPopup();
    Tick();
    EXPECT_TRUE(Holds("daily_localdata_manager", R"({"Id":0,"State":3},{"Id":1,"State":3},{"Id":2,"State":0})"))
        << Stored("daily_localdata_manager");
    EXPECT_TRUE(Holds("currency_localdata", "\"Diamond\":" + std::to_string(diamonds + 20)))
        << Stored("currency_localdata");
    EXPECT_EQ(Complaints(), "");

    // A third start the same day reads both days collected and opens nothing.
    Restart();
    // Starting without entering the main scene is enough here, as only loaded data is read. The
    // clock has not moved since day 2, so day 3 must still be locked.
    StartGame();
    const auto& days = Data()->DailyLocalDataManager()->DailyLocalDataList();
    EXPECT_EQ(days[0].State(), DailyRewardState::GetReward);
    EXPECT_EQ(days[1].State(), DailyRewardState::GetReward);
    EXPECT_EQ(days[2].State(), DailyRewardState::Locked);
    EXPECT_EQ(Data()->CurrencyLocalDataAgent()->Diamond(), diamonds + 20);
}

TEST_F(TabsPlayTest, WithNoAdvertisementTheTipShowsAndASkippedOneGrantsNothing) {
    SaveWithPassed({100101});
    EnterMainScene();
    OpenTab(MainMenuBtnEnum::Dairy, "UIDailyPanel");
    // The whole saved string is kept, so the comparison at the end catches a change to any day,
    // not just the open one.
    const std::string before = Stored("daily_localdata_manager");
    const int coins = Data()->CurrencyLocalDataAgent()->Coin();

    host.SetBoolResult("isRewardLoaded", false);
    player.Press(UIRootType::Window, "UIDailyPanel", "BtnDoubleReward");
    Tick(3);
    EXPECT_EQ(TipsShown(), std::vector<std::string>{"key_tips1"});
    EXPECT_EQ(host.CallCount("showRewardAd"), 0u);

    // Shown but closed before its end: no reward, the day stays open.
    host.SetBoolResult("isRewardLoaded", true);
    // Replaces the handler from SetUp: the close arrives without a reward message before it.
    host.OnCall("showRewardAd", [this](const engine::HostArgs&) { host.SendMessage("RewardClose"); });
    player.Press(UIRootType::Window, "UIDailyPanel", "BtnDoubleReward");
    Tick(3);
    // One call in all: the earlier press, made with no advertisement loaded, did not ask the host
    // to show one.
    EXPECT_EQ(host.CallCount("showRewardAd"), 1u);
    EXPECT_EQ(ScriptedPlayer::OpenWindow(UIRootType::TopWindow, "UIGetRewardPanel"), nullptr);
    Tick();
    EXPECT_EQ(Data()->CurrencyLocalDataAgent()->Coin(), coins);
    EXPECT_EQ(Stored("daily_localdata_manager"), before);
    EXPECT_NE(ScriptedPlayer::FindButton(UIRootType::Window, "UIDailyPanel", "BtnGetReward"), nullptr);
}

TEST_F(TabsPlayTest, AKeyWonInALevelIsSpentOnTaskOneAndTierOneIsCollectedBothWays) {
    // Through node 5's first sub-level: the start counts the key of 100303 (the scripted player does not
    // serve fast enough for that level's likes), and 100502 brings the second.
    SaveWithPassed({100101, 100201, 100202, 100301, 100302, 100303, 100401, 100402, 100501});
    EnterMainScene();
    EXPECT_EQ(Data()->KeyTaskLocalDataAgent()->KeyCount(), 1);

    // Win 100502, a key level, from its node.
    WorldMapController* map = WorldMapManager::Instance()->MapController();
    ASSERT_NE(map, nullptr);
    // A level id is the node's id followed by two digits for the sub-level: 100502 is the second
    // sub-level of node 1005. With 100501 in the save as passed, the node offers 100502 next.
    LevelPoint* node = map->FindLevelPoint(1005);
    ASSERT_TRUE(node && node->PointItem) << "node 5 is on screen";
    Press(node->PointItem->BtnSelected());
    ASSERT_TRUE(player.WaitFor(
        [] { return ScriptedPlayer::OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel); }, 60));
    auto* select =
        dynamic_cast<UILevelSelected*>(ScriptedPlayer::OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel));
    ASSERT_TRUE(select && select->CurLevelData());
    ASSERT_EQ(select->CurLevelData()->Id, 100502);
    player.Press(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel, "BtnStartGame");
    // Both conditions are needed: the id says which level was chosen, and the second that play has
    // begun.
    ASSERT_TRUE(player.WaitFor([] { return LevelManager::LevelId == 100502 && ScriptedPlayer::LevelRunning(); }, 1200));
    player.PlayToWin(180);
    ASSERT_TRUE(player.WaitFor(
        [] { return ScriptedPlayer::OpenWindow(UIRootType::Window, ConStrUI::GameWinPanel) != nullptr; }, 60 * 15))
        << "level state " << static_cast<int>(ScriptedPlayer::LevelState()) << ", frames " << player.FramesPlayed()
        << " likes " << (ScriptedPlayer::Sheet() ? ScriptedPlayer::Sheet()->LikeCount : -1) << " windows "
        << ::testing::PrintToString(ScriptedPlayer::OpenWindows(UIRootType::Window));
    ASSERT_TRUE(ScriptedPlayer::Sheet() && ScriptedPlayer::Sheet()->IsSuccess());
    player.Press(UIRootType::Window, ConStrUI::GameWinPanel, "BtnContinue");
    // The scene's name alone is not enough; the switch must be finished and the map free to drag
    // before the bottom bar is tapped.
    ASSERT_TRUE(player.WaitFor([] { return ActiveSceneName() == "MainScene" && SwitchDone(); }, 600));
    ASSERT_TRUE(player.WaitFor(
        [] { return WorldMapManager::Instance()->MapController()->ScrollController()->CanDrag(); }, 600));
    // One key counted at the start plus one from this win makes 2, with no task done yet.
    EXPECT_TRUE(Holds("keytask_localdata", R"({"KeyCount":2,"TaskIdList":[]})")) << Stored("keytask_localdata");

    // Task 1 costs the key: the card slides away, its rewards show and the key is spent.
    log.Clear();
    OpenTab(MainMenuBtnEnum::Task, "UITaskPanel");
    UITask* tasks = Tab<UITask>("UITaskPanel");
    ASSERT_NE(tasks, nullptr);
    UITaskItem* first = nullptr;
    for (auto* cell : tasks->MainPanel()->TaskItemListAgent->GetCellList()) {
        auto* card = static_cast<UITaskItem*>(cell);
        // A cell may be inactive or have no data, so both are checked before its Id is read.
        if (card->gameObject()->activeSelf() && card->DataInfo().Data && card->DataInfo().Data->Id == 1) first = card;
    }
    ASSERT_NE(first, nullptr);
    // Keys held over keys needed: 2 held, 1 needed. Collecting leaves 2 - 1 = 1.
    EXPECT_EQ(first->TxtProgress->text(), "2/1");
    const int coinsBeforeTask = Data()->CurrencyLocalDataAgent()->Coin();
    Press(first->BtnGet.Get());
    Tick(static_cast<int>(0.3f / kStep));  // the slide
    CloseRewardPopup();
    Tick();
    EXPECT_TRUE(Holds("keytask_localdata", R"({"KeyCount":1,"TaskIdList":[1]})")) << Stored("keytask_localdata");
    EXPECT_EQ(Data()->CurrencyLocalDataAgent()->Coin(), coinsBeforeTask + 50) << "task 1 pays 50 coins";
    EXPECT_EQ(ScriptedPlayer::FindButton(UIRootType::Window, "UITaskPanel", "BtnGet"), nullptr)
        << "one key left covers neither task 2 nor task 3";

    // Level 3 passed opens the pass's first three tiers; tier 1's free half, then its advertisement half.
    OpenTab(MainMenuBtnEnum::PassCheck, "UIPassCheckPanel");
    UIPassCheck* pass = Tab<UIPassCheck>("UIPassCheckPanel");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->LatestLevel, 5);
    PassCheckListController* list = pass->MainPanel()->PassCheckListAgent.Get();
    // Brings index 0, which holds tier 1, into the list's view, so that the search below finds an
    // active cell for it.
    list->ShowGridByIndex(0, 1);
    Tick(static_cast<int>(1.0f / kStep));
    PassCheckItem* tier1 = nullptr;
    for (auto* cell : list->GetCellList()) {
        auto* row = static_cast<PassCheckItem*>(cell);
        if (row->HasData() && row->Data().Id == 1 && row->gameObject()->activeSelf()) tier1 = row;
    }
    ASSERT_NE(tier1, nullptr);
    const int coins = Data()->CurrencyLocalDataAgent()->Coin();
    const int diamonds = Data()->CurrencyLocalDataAgent()->Diamond();
    Press(tier1->FreeReward->BtnGet.Get());
    EXPECT_EQ(Data()->CurrencyLocalDataAgent()->Coin(), coins + 50);
    CloseRewardPopup();
    Tick();
    // The pass numbers its states differently from the daily sign-in: here 1 is open and 2 is
    // collected, while there 2 is open and 3 is collected.
    EXPECT_TRUE(Holds("passcheck_localdata_manager", R"({"Id":1,"FreeItemState":2,"AdItemState":1})"))
        << Stored("passcheck_localdata_manager");

    Press(tier1->AdReward->BtnGet.Get());
    Tick(3);
    // Still one call after both halves, so collecting the free half showed no advertisement.
    EXPECT_EQ(host.CallCount("showRewardAd"), 1u);
    EXPECT_EQ(Data()->CurrencyLocalDataAgent()->Diamond(), diamonds + 10);
    CloseRewardPopup();
    Tick();
    EXPECT_TRUE(Holds("passcheck_localdata_manager", R"({"Id":1,"FreeItemState":2,"AdItemState":2})"))
        << Stored("passcheck_localdata_manager");
    EXPECT_TRUE(Holds("passcheck_localdata_manager", R"({"Id":2,"FreeItemState":1,"AdItemState":1})"))
        << "tier 2 stays open";
    EXPECT_EQ(Complaints(), "");

    // A restart reads the same.
    const std::string keys = Stored("keytask_localdata"), tiers = Stored("passcheck_localdata_manager");
    Restart();
    StartGame();
    EXPECT_EQ(Data()->KeyTaskLocalDataAgent()->KeyCount(), 1);
    EXPECT_TRUE(Data()->KeyTaskLocalDataAgent()->IsTaskDone(1));
    const PassCheckLocalData& row1 = Data()->PassCheckLocalDataManagerAgent()->PassCheckLocalDataList()[0];
    EXPECT_EQ(row1.FreeItemState(), PassCheckRewardState::GetReward);
    EXPECT_EQ(row1.AdItemState(), PassCheckRewardState::GetReward);
    EXPECT_EQ(Stored("keytask_localdata"), keys);
    EXPECT_EQ(Stored("passcheck_localdata_manager"), tiers);
}

}  // namespace
