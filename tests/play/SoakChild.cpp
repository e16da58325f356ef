// The soak's child: the whole game headless on a data folder, started as the desktop game starts
// (its folder lock, its log file, the desktop host), played on from wherever the save is by the
// scripted players until the soak kills it. It tells the soak what it does on a pipe, one report
// at a time:
//   "frame N"                       the first frames, for kills during start-up
//   "switch"                        a scene switch began
//   "begin N" / "written N" / "done N"   the steps of the store's Nth commit; between "begin" and
//                                   "written" come the commit's writes:
//   "clear", "set K V KIND" + key + value, "del K" + key   (K, V: byte lengths; KIND: t or i)
// With --hold N it stops inside its Nth commit, its rows written but not committed, until killed.
//
// With --frames N it stops after about N frames as the game quits, with its saves committed.
//
//   SoakChild --data-dir DIR --report-fd FD [--hold N] [--seed S] [--frames N]

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "app/scene/ChangeSceneManager.h"
#include "app/ui/UIManager.h"
#include "app/window/UILogin.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/host/DesktopHost.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/map/point/PlayerItem.h"
#include "tests/play/GuideFollower.h"
#include "tests/play/ScriptedPlayer.h"

namespace {

int reportFd = -1;
int holdAt = -1;
int commits = 0;

void Report(const std::string& text) {
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(reportFd, at, left);
        if (n <= 0) return;  // the soak has gone; nothing to tell
        at += n;
        left -= static_cast<size_t>(n);
    }
}

void OnCommit(engine::CommitPhase phase, const engine::PrefsStore& store,
              const std::set<std::string, std::less<>>& keys, bool cleared) {
    switch (phase) {
        case engine::CommitPhase::Begun: {
            std::string text = "begin " + std::to_string(++commits) + "\n";
            if (cleared) text += "clear\n";
            for (const std::string& key : keys) {
                const engine::PrefsKind kind = store.KindOf(key);
                if (kind == engine::PrefsKind::Missing) {
                    text += "del " + std::to_string(key.size()) + "\n" + key + "\n";
                } else if (kind == engine::PrefsKind::Text || kind == engine::PrefsKind::Int) {
                    const bool isText = kind == engine::PrefsKind::Text;
                    const std::string value = isText ? store.GetString(key) : std::to_string(store.GetInt(key));
                    text += "set " + std::to_string(key.size()) + " " + std::to_string(value.size()) +
                            (isText ? " t\n" : " i\n") + key + value + "\n";
                }
            }
            Report(text);
            break;
        }
        case engine::CommitPhase::Written:
            Report("written " + std::to_string(commits) + "\n");
            if (commits == holdAt)
                for (;;) ::pause();  // the soak kills us here, inside the transaction
            break;
        case engine::CommitPhase::Done:
            Report("done " + std::to_string(commits) + "\n");
            break;
    }
}

/// Drives the game from wherever it is: a new player's first level with its guide, else the map,
/// the next node's level select, Start and a win, over and over.
class Driver {
public:
    explicit Driver(engine::Engine& engine) : engine_(engine) {}

    /// Plays until killed, or about `frames` frames when that is positive.
    void Run(int frames) {
        while (frames <= 0 || frame_ < frames) Step();
    }

private:
    void Tick() {
        engine_.Tick(1.0f / 60);
        ++frame_;
        if (frame_ <= 30) Report("frame " + std::to_string(frame_) + "\n");
        ChangeSceneManager* scenes = ChangeSceneManager::Current();
        const bool switching = scenes && scenes->IsSwitching();
        if (switching && !switching_) Report("switch\n");
        switching_ = switching;
    }
    static bool SwitchDone() {
        ChangeSceneManager* scenes = ChangeSceneManager::Current();
        return scenes && !scenes->IsSwitching();
    }
    static bool OnTheMap() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene && scene->name() == "MainScene" && SwitchDone() &&
               play::ScriptedPlayer::OpenWindow(UIRootType::TopWindow, ConStrUI::MainMenuPanel);
    }
    static UILogin* Login() {
        UIManager* ui = UIManager::Current();
        return ui ? dynamic_cast<UILogin*>(ui->FindWindow(UIRootType::Loading, ConStrUI::LoginPanel)) : nullptr;
    }

    void Step() {
        using play::ScriptedPlayer;
        if (!OnTheMap() || play::GuideFollower::GuideRunning()) onMapFor_ = 0;
        constexpr UIRootType kWindow = UIRootType::Window, kTop = UIRootType::TopWindow;
        if (play::GuideFollower::GuideRunning()) {
            if (!play::GuideFollower::Tap(player_)) player_.Frames(1);
            player_.Frames(5);
        } else if (ScriptedPlayer::OpenWindow(kWindow, ConStrUI::GameWinPanel)) {
            player_.Frames(30);
            player_.TryPress(kWindow, ConStrUI::GameWinPanel, "BtnContinue");
        } else if (ScriptedPlayer::OpenWindow(kWindow, ConStrUI::GameFailPanel)) {
            player_.Frames(30);
            player_.TryPress(kWindow, ConStrUI::GameFailPanel, "BtnReplay");
        } else if (ScriptedPlayer::LevelRunning()) {
            player_.PlayToWin(5);  // a few seconds at a time, so a guide that starts is followed
        } else if (Login() && Login()->IsActive) {
            player_.Frames(10);
            UILogin* login = Login();  // a new player's login closes by itself meanwhile
            if (login && login->IsActive && login->MainPanel() && login->MainPanel()->BtnEnterGame &&
                login->MainPanel()->BtnEnterGame->gameObject()->activeSelf())
                player_.TryPress(UIRootType::Loading, ConStrUI::LoginPanel, "BtnEnterGame");
        } else if (CloseAWindow()) {
        } else if (OnTheMap()) {
            // The map's own sequence and guides come first: a player who taps at once cuts across them.
            const int since = frame_;
            player_.Frames(30);
            onMapFor_ += frame_ - since;
            if (onMapFor_ < 300) return;
            if (ScriptedPlayer::OpenWindow(kTop, ConStrUI::LevelSelectedPanel)) {
                player_.TryPress(kTop, ConStrUI::LevelSelectedPanel, "BtnStartGame");
            } else if (WorldMapManager* map = WorldMapManager::Instance();
                       map && map->MapController() && map->MapController()->PlayerItemAgent) {
                map->MapController()->PlayerItemAgent->OnClickSelected();  // the player's marker: the next node
            }
        } else {
            player_.Frames(10);
        }
        if (std::getenv("KETTLEMOOR_SOAK_DEBUG") && frame_ % 600 < 40) {
            std::string open;
            for (UIRootType root : {UIRootType::Window, UIRootType::TopWindow, UIRootType::Loading})
                for (const std::string& name : ScriptedPlayer::OpenWindows(root)) open += name + " ";
            std::fprintf(stderr, "frame %d: %s map %d\n", frame_, open.c_str(), OnTheMap());
        }
    }

    /// A window of the map's (the upgrades after their guide, an unlock, a reward) stands in the way:
    /// close it. False when none is open.
    bool CloseAWindow() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (!scene || scene->name() != "MainScene" || !SwitchDone()) return false;
        static const std::set<std::string> kInTheWay = {ConStrUI::UpgradePanel,
                                                        ConStrUI::UnlockPanel,
                                                        ConStrUI::GetRewardPanel,
                                                        ConStrUI::PassCheckPanel,
                                                        ConStrUI::DailyPanel,
                                                        ConStrUI::TaskPanel,
                                                        ConStrUI::ShopPanel,
                                                        ConStrUI::BuyEnergyPanel,
                                                        ConStrUI::OnlineRewardPanel,
                                                        ConStrUI::TurnTablePanel,
                                                        ConStrUI::EndlessRewardBoxPanel,
                                                        ConStrUI::CurrencyStorePanel,
                                                        ConStrUI::ComingSoonPanel};
        for (const std::string& name : play::ScriptedPlayer::OpenWindows(UIRootType::Window)) {
            if (!kInTheWay.count(name) || !play::ScriptedPlayer::FindButton(UIRootType::Window, name, "BtnClose"))
                continue;
            player_.Frames(30);
            player_.TryPress(UIRootType::Window, name, "BtnClose");
            player_.Frames(10);
            return true;
        }
        return false;
    }

    engine::Engine& engine_;
    int frame_ = 0;
    int onMapFor_ = 0;
    bool switching_ = false;
    play::ScriptedPlayer player_{[this] { Tick(); }};
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);  // the players report through test assertions
    std::string dataDir;
    uint32_t seed = 1;
    int frames = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--data-dir") dataDir = value;
        if (name == "--report-fd") reportFd = std::atoi(value.c_str());
        if (name == "--hold") holdAt = std::atoi(value.c_str());
        if (name == "--frames") frames = std::atoi(value.c_str());
        if (name == "--seed") seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    }
    if (dataDir.empty() || reportFd < 0) return 2;
    std::signal(SIGPIPE, SIG_IGN);
    engine::PrefsStore::SetCommitObserver(OnCommit);
    engine::Random::InitState(seed);

    engine::DataFolderLock lock(dataDir);
    if (lock.state() != engine::DataFolderLock::State::Held) return 3;
    engine::Engine::Options options;
    options.dataDir = dataDir;
    options.logToFile = true;
    engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
    engine::Engine engine(options);
    engine::Screen::SetResolution(1080, 1920);
    engine::DesktopHost host;
    if (!engine::SceneManager::LoadScene("StartScene")) return 4;
    Driver(engine).Run(frames);
    engine.Shutdown();
    return engine.progressLost() ? 5 : 0;
}
