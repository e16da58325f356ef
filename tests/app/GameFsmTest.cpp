// The game state machine over the real start scene, scene switch and window manager; level play and
// the meta game are stood in for where they do not exist yet.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game/GameManager.h"
#include "app/host/SSPManager.h"
#include "engine/Routine.h"
#include "framework/timer/TimerSys.h"
#include "tests/app/GameShellFixture.h"

using gameshell::GameShellFixture;

namespace {

/// The world-map manager of the main scene, with every step there at once.
class FakeWorldMap : public WorldMapEntry {
public:
    bool HasWorldMapManager() const override { return present; }
    void Init() override { ++inits; }
    // The callback runs inside the call, so the guide step costs the preload no frame of its own
    // and the counters stay predictable.
    void PreLoadGuide(Callback callback) override {
        ++guides;
        callback();
    }
    std::optional<int> MapControllerWorldId() const override { return 1; }

    bool present = true;
    int inits = 0, guides = 0;
};

/// Level play: the checks answer as set; the food preloads run over frames as the real pools do (the
/// icons in ten batches, the groups in three frames, each flag turning over in the frame after).
class FakeLevel : public LevelEntry {
public:
    bool HasLevelManager() const override { return levelManager; }
    bool HasStageManager() const override { return stageManager; }
    bool IsStageLoaded() const override { return stageLoaded; }
    void PreLoadGuide(Callback callback) override { callback(); }
    void PreloadCustomers(Callback callback) override { callback(); }
    void PreLoadFoodIcon(const std::vector<FoodData>*, int, Callback callback) override {
        iconStarted = true;
        // The routine runs on the current GameManager, so the start scene must be loaded by then.
        // It keeps a pointer to a flag in this object; the fixture destroys the engine in
        // TearDown, before its entry guard takes the fake out, so the flag outlives the routine.
        GameManager::Current()->StartCoroutine(Frames(10, callback, &iconOver));
    }
    void PreloadFoodGroup(int count, Callback callback) override {
        groupStarted = true;
        GameManager::Current()->StartCoroutine(Frames(count, callback, &groupOver));
    }
    bool StartPreLoadFoodIcon() const override { return iconStarted; }
    bool PreLoadFoodIconOver() const override { return iconOver; }
    bool StartPreLoadFoodGroup() const override { return groupStarted; }
    bool PreLoadFoodGroupOver() const override { return groupOver; }
    bool StopLevelStateMachine() override {
        // Sampled at the moment of the stop, because the order of stopping and unregistering can't
        // be told afterwards. The optional stays empty if no stop happens, which a plain bool
        // would confuse with "window already gone".
        gameWindowRegisteredAtStop = IsGameWindowRegistered();
        ++stops;
        return true;
    }
    void InitGame() override { ++initGames; }

    static bool IsGameWindowRegistered() {
        UIRoot* root = UIManager::Current()->GetRoot(UIRootType::Window);
        return root && root->IsRegistered("UIGamePanel");
    }

    bool levelManager = true, stageManager = true, stageLoaded = true;
    bool iconStarted = false, iconOver = false, groupStarted = false, groupOver = false;
    std::optional<bool> gameWindowRegisteredAtStop;
    int stops = 0, initGames = 0;

private:
    // One callback a frame, then the flag a frame later: with count 3 the callbacks fall in frames
    // 0, 1 and 2 and the flag turns in frame 3. The callback is taken by value because the routine
    // goes on after its caller has returned.
    static engine::Routine Frames(int count, Callback callback, bool* over) {
        for (int i = 0; i < count; ++i) {
            // No wait before the first round, so the first batch lands in the very call that
            // starts the routine.
            if (i > 0) co_await engine::WaitForNextFrame();
            callback();
        }
        // This extra frame separates the last batch from the flag. The game preload test depends
        // on it: its counter stays at 43 for one frame until the group flag turns.
        co_await engine::WaitForNextFrame();
        *over = true;
    }
};

// Both ends are included when the step meets them: Range(25, 95, 10) gives 25, 35 and so on up to
// 95, eight values. The step must be above zero, or the loop never climbs past the upper end.
std::vector<int> Range(int from, int to, int step = 1) {
    std::vector<int> out;
    for (int v = from; v <= to; v += step) out.push_back(v);
    return out;
}

// Joins the parts in the order given and keeps repeats, so a counter that is answered twice can be
// written as the end of one part and the start of the next.
std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class GameFsmTest : public GameShellFixture {};

// ---------------------------------------------------------------- start-up and changes

TEST_F(GameFsmTest, StartUpWaitsForTheAppOpenCloseAndTakesItOnce) {
    StartGame();
    EXPECT_EQ(Fsm().CurState(), GameFsmState::None);
    EXPECT_EQ(ActiveSceneName(), "StartScene");
    int fired = 0;
    // Three frames pass, yet the task fires once: it is due after one frame and doesn't repeat.
    TimerSys::Instance()->AddFrameTask([&] { ++fired; }, 1);
    Tick(3);
    EXPECT_EQ(fired, 1) << "the timer service runs before the login";
    EXPECT_TRUE(IsRegistered(UIRootType::Tips, "UITipsPanel"));
    EXPECT_TRUE(IsRegistered(UIRootType::Mask, "UIMaskPanel"));

    CloseAppOpenAd();
    EXPECT_EQ(Fsm().CurState(), GameFsmState::Login);
    Window* login = UIManager::Current()->FindWindow(UIRootType::Loading, "UILoginPanel");
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->IsActive) << "shown while the login scene still loads";
    Tick(3);
    EXPECT_EQ(ActiveSceneName(), "LoginScene");

    // The same window pointer below shows that the login state was not entered a second time,
    // which would have built a new window.
    CloseAppOpenAd();  // a later app-open advertisement restarts nothing
    EXPECT_EQ(Fsm().CurState(), GameFsmState::Login);
    EXPECT_EQ(UIManager::Current()->FindWindow(UIRootType::Loading, "UILoginPanel"), login);
}

TEST_F(GameFsmTest, TheSplashIsHiddenAFifthOfASecondIntoTheLogin) {
    StartGame();
    CloseAppOpenAd();
    // The login began in the frame that CloseAppOpenAd ticks. Ten more frames make 10/60 = 0.167
    // s, still short of 0.2 s; three more make 13/60 = 0.217 s, just past it.
    Tick(10);  // 1/6 s
    EXPECT_EQ(host.CallCount("hideSplash"), 0u);
    Tick(3);
    EXPECT_EQ(host.CallCount("hideSplash"), 1u);
}

TEST_F(GameFsmTest, ChangingToNoneLeavesTheStateAndEntersNothing) {
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(IsRegistered(UIRootType::Loading, "UILoginPanel"));
    // Cleared here so that the error line found below can only come from the change to None.
    log.Clear();
    Fsm().ChangeState(GameFsmState::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有此状态：None"));
    EXPECT_FALSE(IsRegistered(UIRootType::Loading, "UILoginPanel")) << "the login state was left";
    EXPECT_EQ(Fsm().CurrentFsm(), nullptr);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::None);
}

// ---------------------------------------------------------------- main scene

TEST_F(GameFsmTest, MainScenePreloadCountsInTheSchedulersOrder) {
    // The fake has to be in place before the state is entered, because the preload counted below
    // asks it for the map and the guide.
    FakeWorldMap* map = StandInWorldMap<FakeWorldMap>();
    StartGame();
    Fsm().ChangeState(GameFsmState::MainScene);
    // Each value is read off the bar as (bar - 0.5) * 200, so a bar at 0.625 is counter 25. Frames
    // of the first half, where the scene itself loads, are not recorded.
    const std::vector<int> counters = RecordPostCounters();
    // 1..10 one a frame; 10 starts the window preload with its first window (11). The switch's routine
    // was started first, so each frame it asks before the preload routine makes that frame's window:
    // 11 is answered twice, then 12, 13, 14, and the fifth window lands after the call that answered 14.
    // From then on +10 a frame from 15, clamped at 100.
    EXPECT_EQ(counters, Concat({Range(1, 11), {11, 12, 13, 14}, Range(25, 95, 10), {100}}));
    EXPECT_EQ(map->inits, 1);
    EXPECT_EQ(map->guides, 1);

    UIManager* ui = UIManager::Current();
    Window* menu = ui->FindWindow(UIRootType::TopWindow, "UIMainMenuPanel");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive);
    // Registered and built are different things here: FindWindow returns a window object only once
    // it has been made, so this loop proves the preload built them, while the loop after it checks
    // names alone.
    for (const GameWindowEntry& w : GameFsmMainScene::PreloadedWindows()) {
        Window* preloaded = ui->FindWindow(w.rootType, w.uiName);
        ASSERT_NE(preloaded, nullptr) << w.uiName;
        EXPECT_FALSE(preloaded->IsActive) << w.uiName << " is made hidden";
    }
    for (const GameWindowEntry& w : GameFsmMainScene::Windows())
        EXPECT_TRUE(IsRegistered(w.rootType, w.uiName)) << w.uiName;
    EXPECT_EQ(ActiveSceneName(), "MainScene");
    EXPECT_FALSE(Loading()->IsActive);
    EXPECT_TRUE(IsRegistered(UIRootType::Loading, "UILoadingPanel")) << "hidden, not closed";
}

TEST_F(GameFsmTest, ReenteringTheMainSceneBuildsItsWindowsAnew) {
    StandInWorldMap<FakeWorldMap>();
    StartGame();
    Fsm().ChangeState(GameFsmState::MainScene);
    ASSERT_TRUE(TickUntil(SwitchDone));
    Window* firstMenu = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIMainMenuPanel");
    ASSERT_NE(firstMenu, nullptr);
    // The handle is copied out now because firstMenu itself may not be touched once the state has
    // been left. The handle turns false when its object is destroyed, so it can still be asked
    // later.
    engine::Ref<engine::GameObject> firstView = firstMenu->ObjPanel;

    // Changing to the state already running is a full leave and enter, not a no-op. The checks
    // that follow come before the next Tick, so the leaving half must be complete when ChangeState
    // returns.
    Fsm().ChangeState(GameFsmState::MainScene);
    for (const GameWindowEntry& w : GameFsmMainScene::Windows())
        EXPECT_FALSE(IsRegistered(w.rootType, w.uiName)) << w.uiName << " unregistered on leaving";
    EXPECT_EQ(UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIMainMenuPanel"), nullptr);
    // One frame is given for the destruction to take effect; the window is already gone from the
    // manager, but its view is looked at only after this step.
    Tick();
    EXPECT_FALSE(firstView) << "the old view is destroyed";

    ASSERT_TRUE(TickUntil(SwitchDone));
    Window* secondMenu = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIMainMenuPanel");
    ASSERT_NE(secondMenu, nullptr);
    EXPECT_TRUE(secondMenu->IsActive);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene);
}

struct DebugCase {
    const char* name;
    std::optional<bool> debugMode;  // nothing: no build configuration on the bridge
    bool registered;
};

class GameFsmDebugWindowTest : public GameFsmTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(GameFsmDebugWindowTest, TheDebugWindowComesWithDebugBuildsOnly) {
    StandInWorldMap<FakeWorldMap>();
    StartGame();
    // The bridge exists only once the start scene has run, and its configuration must be set
    // before the main scene registers its windows, so the change sits between these two steps.
    SSPManager* bridge = SSPManager::Instance();
    ASSERT_NE(bridge, nullptr);
    if (GetParam().debugMode)
        bridge->BuildConfigAgent->DebugMode = *GetParam().debugMode;
    else
        bridge->BuildConfigAgent.reset();
    log.Clear();

    Fsm().ChangeState(GameFsmState::MainScene);
    // The main menu serves as the sign that the state has registered its windows. Checking the
    // debug window before that would make the Release and NoConfig cases pass for no reason.
    ASSERT_TRUE(TickUntil([] { return IsRegistered(UIRootType::TopWindow, "UIMainMenuPanel"); }));
    EXPECT_EQ(IsRegistered(UIRootType::TopWindow, "UIDebugPanel"), GetParam().registered);
    // The negation asks whether the optional is empty, not whether its value is false. Release
    // holds a value, false, and so expects no error line; only NoConfig expects one.
    EXPECT_EQ(log.ContainsSubstring(engine::LogLevel::Error, "No build configuration"), !GetParam().debugMode);
    ASSERT_TRUE(TickUntil(SwitchDone));

    // The debug window is not part of Windows(), so the leaving loops of the other tests don't
    // cover it and it is checked here by name.
    Fsm().ChangeState(GameFsmState::None);
    EXPECT_FALSE(IsRegistered(UIRootType::TopWindow, "UIDebugPanel"));
    EXPECT_FALSE(IsRegistered(UIRootType::TopWindow, "UIMainMenuPanel"));
}

// The name of the case becomes the end of the test name, so it must be unique and made of letters
// and digits. The fixture builds its scratch folder from that test name.
INSTANTIATE_TEST_SUITE_P(Builds, GameFsmDebugWindowTest,
                         ::testing::Values(DebugCase{"Debug", true, true}, DebugCase{"Release", false, false},
                                           DebugCase{"NoConfig", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- game scene

TEST_F(GameFsmTest, GamePreloadCountsInTheSchedulersOrder) {
    FakeLevel* level = StandInLevel<FakeLevel>();
    StartGame();
    Fsm().ChangeState(GameFsmState::Gameing);
    const std::vector<int> counters = RecordPostCounters();
    // 9 and 11 jump to 10 and 20, each plus its callback. 30 starts the icons (first batch at once);
    // the switch asks before the icon routine adds its batch, so 31 comes twice and 40 is answered while
    // the icon flag turns over in that frame; the next call, with 40, starts the groups (41). 41 comes
    // twice the same way; 43 holds one frame for the group flag, then +10 a frame.
    EXPECT_EQ(counters,
              Concat({Range(1, 9), {11}, Range(21, 31), Range(31, 41), {41, 42, 43}, Range(53, 93, 10), {100}}));
    // The count is taken after the bar has run out; a finish step that ran on more than one frame
    // would show here as 2 or more.
    EXPECT_EQ(level->initGames, 1) << "the finish step starts the level";
    for (const GameWindowEntry& w : GameFsmGaming::Windows())
        EXPECT_TRUE(IsRegistered(w.rootType, w.uiName)) << w.uiName;
    EXPECT_EQ(ActiveSceneName(), "GameScene");
}

// One wait of the game preload. The pointer to member picks the FakeLevel flag that is held false,
// heldAt is the progress at which the preload must then stand still, and error is the exact line
// it logs meanwhile.
struct WaitCase {
    const char* name;
    bool FakeLevel::*missing;
    int heldAt;
    const char* error;
};

class GameFsmWaitTest : public GameFsmTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(GameFsmWaitTest, AWaitReportsWhenItBeginsAndThenOnceAMinuteOfFrames) {
    FakeLevel* level = StandInLevel<FakeLevel>();
    // Only this flag is taken away. The preload passes the waits before it and stops at the one
    // under test.
    level->*GetParam().missing = false;
    StartGame();
    Fsm().ChangeState(GameFsmState::Gameing);
    auto reports = [&] {
        size_t n = 0;
        for (const auto& line : log.Lines()) n += line.text == GetParam().error;
        return n;
    };
    // TickUntil asks before it ticks, so it returns right after the frame of the first report:
    // exactly one held call has been made at this point.
    ASSERT_TRUE(TickUntil([&] { return reports() > 0; }));
    auto* gaming = Fsm().GetFsm<GameFsmGaming>(GameFsmState::Gameing);
    EXPECT_EQ(gaming->PreLoadProgress(), GetParam().heldAt);
    // With one report every 60 calls, call 1, call 61 and call 121 report, which is 3 lines. At
    // the fixture's step 60 calls are one second, so the "minute" of the test name counts frames.
    Tick(120);  // 121 calls held in all
    EXPECT_EQ(gaming->PreLoadProgress(), GetParam().heldAt);
    EXPECT_EQ(reports(), 3u) << "at the 1st, 61st and 121st call";

    // With the flag back the same switch must go on to its end without being restarted, and the
    // count of 3 at the end shows that no further report is made on the way out.
    level->*GetParam().missing = true;
    ASSERT_TRUE(TickUntil(SwitchDone));
    EXPECT_EQ(level->initGames, 1);
    EXPECT_EQ(reports(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Waits, GameFsmWaitTest,
                         ::testing::Values(WaitCase{"LevelManager", &FakeLevel::levelManager, 3,
                                                    "LevelManager.Instance is null..."},
                                           WaitCase{"StageManager", &FakeLevel::stageManager, 5,
                                                    "LevelManager.Instance.StageManagerAgent is null..."},
                                           WaitCase{"Stage", &FakeLevel::stageLoaded, 7, "Stage loading..."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFsmTest, LeavingTheGameStopsTheLevelBeforeItsWindowsGo) {
    FakeLevel* level = StandInLevel<FakeLevel>();
    StandInWorldMap<FakeWorldMap>();
    StartGame();
    Fsm().ChangeState(GameFsmState::Gameing);
    ASSERT_TRUE(TickUntil(SwitchDone));
    Fsm().ChangeState(GameFsmState::MainScene);
    // Checked without a Tick in between: the level is stopped inside ChangeState, before the new
    // state's scene switch gets a frame.
    EXPECT_EQ(level->stops, 1);
    // Comparing the optional with true also fails when it is empty, so this covers both a missing
    // stop and a stop that came after the windows had gone.
    EXPECT_EQ(level->gameWindowRegisteredAtStop, true);
    for (const GameWindowEntry& w : GameFsmGaming::Windows())
        EXPECT_FALSE(IsRegistered(w.rootType, w.uiName)) << w.uiName;
}

TEST_F(GameFsmTest, LeavingTheGameEarlyWithoutALevelStateMachineIsAnErrorLine) {
    StartGame();
    Fsm().ChangeState(GameFsmState::Gameing);
    Tick(2);  // still switching: no level yet
    log.Clear();
    Fsm().ChangeState(GameFsmState::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Leaving the game state without a level state machine to stop"));
    // The failed stop must not cut the leaving short: the windows are unregistered all the same.
    for (const GameWindowEntry& w : GameFsmGaming::Windows())
        EXPECT_FALSE(IsRegistered(w.rootType, w.uiName)) << w.uiName;
}

TEST_F(GameFsmTest, ChangingToNoneDuringTheSceneSwitchStopsIt) {
    auto* level = StandInLevel<FakeLevel>();
    StartGame();
    Fsm().ChangeState(GameFsmState::Gameing);
    // Two frames start the switch but don't finish it, and the assertion after them makes sure of
    // that, since stopping a switch that had already ended would prove nothing.
    Tick(2);
    ASSERT_TRUE(ChangeSceneManager::Current()->IsSwitching());
    Fsm().ChangeState(GameFsmState::None);
    EXPECT_FALSE(ChangeSceneManager::Current()->IsSwitching());
    EXPECT_FALSE(Loading() && Loading()->IsActive) << "the loading window closes with the switch";
    // Far more frames than the 41 counters of a full game preload, so a routine that had survived
    // the stop would have had time to start the icons and the level.
    Tick(300);
    EXPECT_EQ(level->initGames, 0) << "the left state's preload finish never runs";
    EXPECT_FALSE(level->iconStarted);

    // The next switch completes what the stopped one left pending and runs through.
    Fsm().ChangeState(GameFsmState::Gameing);
    // initGames was 0 after the long wait, so reaching 1 can only be the work of this second
    // switch. The same fake serves both, which works because the first switch never set its
    // preload flags.
    ASSERT_TRUE(TickUntil([&] { return level->initGames == 1; }));
    EXPECT_EQ(ActiveSceneName(), "GameScene");
}

}  // namespace
