// The game from its start scene, headless, at a fixed step, with every library of the game linked:
// a new player from a fresh data folder through the login into the game scene's preload (as far as
// level play goes), and a returning player's save through the login, Play and the main scene's
// preload to the main menu. Saves are checked on disk afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/localization/LocalizationSystem.h"
#include "app/window/UILogin.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Prefs.h"
#include "engine/twod/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/LevelManager.h"
#include "level/stage/StageManager.h"
#include "meta/map/WorldMapManager.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"
#include "tutorial/GuideManager.h"

using gameshell::GameShellFixture;

namespace {

// Prefs keys that a fresh run must have filled: the new-player test reads them after Restart() and
// accepts non-empty text of whatever form. A key the store lacks reads as the empty string,
// through SavedText's default, so an absent section and a blank one fail alike. A new save section
// is checked once its key is added here.
const char* const kSaveKeys[] = {
    "currency_localdata",      "energy_localdata", "audio_localdata",         "prop_localdata_manager",
    "stage_localdata_manager", "world_localdata",  "keytask_localdata",       "passcheck_localdata_manager",
    "daily_localdata_manager", "guide_localdata",  "endless_reward_localdata"};

// Both tests follow one order: StartGame(), CloseAppOpenAd(), ticking until a state or scene is
// reached, then Restart() and a look at the saved text. The text is read after Restart() so that
// it shows what was stored and not what the running game still holds in memory.
class WholeGameTest : public playtest::FreshFolderGame {
protected:
    // Gives the raw JSON text, which the tests search for literal pieces such as "LatestLevelId":
    // followed directly by a number. The searches therefore depend on the writer putting no space
    // after the colon.
    static std::string SavedText(const std::string& key) { return engine::Prefs::GetString(key, ""); }

    // Compares the registered windows with two state tables. A window listed in both tables counts
    // as expected, so `absent` may overlap `expected`. A match needs root type and name together:
    // the same name under a different root must still be unregistered.
    void ExpectOnlyTheseStateWindows(const GameWindowTable& expected, const GameWindowTable& absent) {
        for (const GameWindowEntry& w : expected) EXPECT_TRUE(IsRegistered(w.rootType, w.uiName)) << w.uiName;
        for (const GameWindowEntry& w : absent) {
            bool alsoExpected = false;
            // Building a std::string on one side compares the characters even where uiName is a
            // plain C string, and |= keeps an earlier match through the rest of the loop.
            for (const GameWindowEntry& x : expected)
                alsoExpected |= x.rootType == w.rootType && std::string(x.uiName) == w.uiName;
            if (!alsoExpected) {
                EXPECT_FALSE(IsRegistered(w.rootType, w.uiName)) << w.uiName;
            }
        }
        // The run-long windows.
        EXPECT_TRUE(IsRegistered(UIRootType::Loading, "UILoadingPanel"));
        EXPECT_TRUE(IsRegistered(UIRootType::Tips, "UITipsPanel"));
        EXPECT_TRUE(IsRegistered(UIRootType::Mask, "UIMaskPanel"));
        // Both callers have left the Login state by now, so its window must be gone from the
        // Loading root while the loading bar on that same root stays registered.
        EXPECT_FALSE(IsRegistered(UIRootType::Loading, "UILoginPanel"));
    }
};

TEST_F(WholeGameTest, ANewPlayerGoesFromAFreshFolderIntoTheFirstLevelsPreload) {
    StartGame();
    EXPECT_EQ(Fsm().CurState(), GameFsmState::None);
    ASSERT_NE(GuideManager::Instance(), nullptr);
    EXPECT_NE(GuideManager::Instance()->GuideLocalDataAgent(), nullptr) << "start-up gave the guides their save";
    // The state machine rests in None after start-up and enters Login once the app-open
    // advertisement is closed. Without this call the wait below would run out.
    CloseAppOpenAd();
    ASSERT_EQ(Fsm().CurState(), GameFsmState::Login);
    EXPECT_TRUE(IsRegistered(UIRootType::Loading, "UILoginPanel"));

    // Login (about 20 frames), then the switch to the game scene, whose stage loads with it.
    ASSERT_TRUE(TickUntil([] {
        // The gaming state is fetched on each pass, but && reads its progress only after the
        // machine has entered that state, so a progress left at some other value beforehand cannot
        // end the wait.
        auto* gaming = Fsm().GetFsm<GameFsmGaming>(GameFsmState::Gameing);
        return Fsm().CurState() == GameFsmState::Gameing && gaming->PreLoadProgress() == 5;
    }));
    Tick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "新玩家，自动进入游戏界面"));
    EXPECT_EQ(ActiveSceneName(), "GameScene");
    EXPECT_NE(LevelManager::Instance(), nullptr);
    ASSERT_NE(LevelManager::Instance()->StageManagerAgent.Get(), nullptr);
    EXPECT_TRUE(LevelManager::Instance()->StageManagerAgent->IsStageLoaded());
    ExpectOnlyTheseStateWindows(GameFsmGaming::Windows(), GameFsmMainScene::Windows());
    ASSERT_NE(Loading(), nullptr);
    EXPECT_TRUE(Loading()->IsActive) << "the bar stays up while the level is not ready";
    // The bound works out at 0.5 + 0.025 = 0.525. Dividing by 200.0f keeps the fraction; with two
    // integers 5 / 200 would be 0.
    EXPECT_GT(Loading()->LoadingProgress(), 0.5f + 5 / 200.0f) << "past the wait for the stage";
    // Kept across the three scene loads.
    EXPECT_NE(GuideManager::Instance(), nullptr);
    EXPECT_NE(LocalizationSystem::Instance(), nullptr);
    EXPECT_EQ(host.CallCount("hideSplash"), 1u);
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    EXPECT_EQ(DataManager::Instance()->GlobalDataAgent()->LevelId, config->FirstLevelId);
    // Two config values are in play: the run's current level is FirstLevelId, while the save's
    // LatestLevelId is expected to be InitLevelId, since the first level has been entered but not
    // won. The number is copied before Restart() for the search in the saved text.
    const int initLevel = config->InitLevelId;

    Restart();
    for (const char* key : kSaveKeys) EXPECT_FALSE(SavedText(key).empty()) << key;
    EXPECT_NE(SavedText("stage_localdata_manager").find("\"LatestLevelId\":" + std::to_string(initLevel)),
              std::string::npos);
}

TEST_F(WholeGameTest, AReturningPlayerPressesPlayAndReachesTheMainMenu) {
    // A first run leaves a save past the first level.
    StartGame();
    // The tables are loaded again by the next start-up: keep the number, not the row.
    const int firstLevel = Kettlemoor::CommonFormManager::GlobalConfigAgent()->FirstLevelId;
    // This one field is what turns the next login into a returning player's; no level is played in
    // the first run.
    DataManager::Instance()->LocalDataAgent()->StageLocalDataManagerAgent()->SetLatestLevelId(firstLevel);
    Tick();
    Restart();
    // Stops the test if the save lacks the level, because the second start would then follow the
    // new player's path and the later failures would mislead.
    ASSERT_NE(SavedText("stage_localdata_manager").find("\"LatestLevelId\":" + std::to_string(firstLevel)),
              std::string::npos);

    StartGame();
    CloseAppOpenAd();
    // The window is tested for null first, as it may not exist in the early frames. Its Play
    // button becoming active marks the end of the login.
    ASSERT_TRUE(TickUntil(
        [] { return LoginWindow() && LoginWindow()->MainPanel()->BtnEnterGame->gameObject()->activeSelf(); }, 60));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "老玩家，进入主页面"));
    EXPECT_EQ(Fsm().CurState(), GameFsmState::Login);
    EXPECT_EQ(ActiveSceneName(), "LoginScene");

    // The state changes with the tap itself, whereas the scene is still loading; that is why the
    // state is checked at once and the scene name after SwitchDone.
    Tap(LoginWindow()->MainPanel()->BtnEnterGame.Get());
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene);
    EXPECT_TRUE(Loading()->IsActive) << "the main scene comes behind the loading bar";
    ASSERT_TRUE(TickUntil(SwitchDone, 120));
    EXPECT_EQ(ActiveSceneName(), "MainScene");
    EXPECT_NE(WorldMapManager::Instance(), nullptr);
    Window* menu = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIMainMenuPanel");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive) << "the main menu is open";
    // Held by value, so the debug entry can be appended for this comparison without touching the
    // state's own table.
    GameWindowTable mainWindows = GameFsmMainScene::Windows();
    if (GameFsmMainScene::IsDebugMode()) mainWindows.push_back(GameFsmMainScene::DebugWindow());
    ExpectOnlyTheseStateWindows(mainWindows, GameFsmGaming::Windows());
    EXPECT_FALSE(IsRegistered(UIRootType::TopWindow, "UIDebugPanel")) << "the shipped build is not a debug build";
    EXPECT_EQ(DataManager::Instance()->GlobalDataAgent()->WorldId,
              DataManager::Instance()->LocalDataAgent()->GetLatestOpenedWorldId());

    Restart();
    EXPECT_NE(SavedText("stage_localdata_manager").find("\"LatestLevelId\":" + std::to_string(firstLevel)),
              std::string::npos)
        << "the save is kept: " << SavedText("stage_localdata_manager");
}

// ---------------------------------------------------------------- the executable

struct GameRun {
    // -1 means the game did not start or did not exit normally. Real exit codes lie between 0 and
    // 255, so the two cannot be confused.
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& args) {
    // SDL's dummy drivers let the executable run without a display or sound device, and 2>&1 folds
    // its error stream into the captured text. The arguments reach the shell as written, so it
    // splits them at spaces.
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(KETTLEMOOR_BINARY_DIR) +
                            "/kettlemoor " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    // The pipe is read to its end before pclose(); a child with much output would otherwise block
    // on a full pipe.
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose() returns a wait status, not the exit code: after exit(3) this yields 3, after death
    // by a signal -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(WholeGameRun, TheHeadlessGameReachesTheFirstLevelUnderTheDesktopHost) {
    // The process id keeps parallel test runs apart. Ids are reused, so a leftover folder is
    // removed before the run as well as after it.
    const auto dir = std::filesystem::temp_directory_path() / ("km-wholegame-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The desktop host sends the launch message half a second in; 150 frames are 2.5 s.
    const GameRun run = RunGame("--headless --frames 150 --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dir / "kettlemoor.log");
    std::stringstream text;
    text << in.rdbuf();
    // The lines are looked up independently, so their order in the log is not checked. If the log
    // file is missing, the text is empty and the failures print the game's own output.
    for (const char* line : {"Desktop host: hideSplash", "新玩家，自动进入游戏界面", "\"level_begin\"",
                             "加载地图，地图 ID：1", "Kettlemoor stopping"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}

}  // namespace
