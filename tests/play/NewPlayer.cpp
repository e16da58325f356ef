/*
 * Plays the game the way a new player would, by pressing buttons on screen and running frames,
 * from the login through map, levels, upgrades and key tasks. Waiting is done by polling a
 * condition while any running guide is followed, so a guide that starts in the middle of a step
 * does not block it. Steps build on the state the one before left: the map settles, a level
 * starts, it is won or left to the extra chance, and the win leads back to the map. A wait that
 * runs out records a test failure describing the screen.
 */
#include "tests/play/NewPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/scene/ChangeSceneManager.h"
#include "app/ui/UIManager.h"
#include "app/window/UILoading.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/EnergyLocalData.h"
#include "data/save/GuideLocalData.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/PropLocalDataManager.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/save/WorldLocalData.h"
#include "data/tables/LevelData.h"
#include "data/tables/UpgradeData.h"
#include "data/world/WorldLevelDataInfo.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/ui/ConStrUI.h"
#include "framework/ui/Window.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/LevelResult.h"
#include "level/window/UILevelSelected.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/map/WorldScrollController.h"
#include "meta/map/point/LevelPoint.h"
#include "meta/map/point/LevelPointItem.h"
#include "meta/map/point/PlayerItem.h"
#include "meta/map/point/UpgradePoint.h"
#include "meta/map/point/UpgradePointItem.h"
#include "meta/task/UITaskItem.h"
#include "meta/upgrade/UILevelUp.h"
#include "meta/upgrade/UIUpgrade.h"
#include "meta/upgrade/UIUpgradeItem.h"
#include "tests/play/GuideFollower.h"
#include "tests/play/ScriptedPlayer.h"
#include "tutorial/GuideManager.h"

namespace play {
namespace {

constexpr UIRootType kWin = UIRootType::Window;
constexpr UIRootType kTop = UIRootType::TopWindow;
// A scene switch, a map sequence or a window's show clip ends well within this.
constexpr int kSwitchFrames = 60 * 30;
// How long the map must stay still before the next tap: its sequences chain with short pauses.
constexpr int kStillFrames = 45;

// A missing loading window counts as done, but a missing scene or UI manager is treated
// differently: without the scene manager the answer is false, so early startup reads as still
// switching.
bool SwitchDone() {
    ChangeSceneManager* scenes = ChangeSceneManager::Current();
    UIManager* ui = UIManager::Current();
    auto* loading = ui ? dynamic_cast<UILoading*>(ui->FindWindow(UIRootType::Loading, "UILoadingPanel")) : nullptr;
    return scenes && !scenes->IsSwitching() && (!loading || !loading->IsActive);
}

bool IsOpen(UIRootType root, const std::string& name) { return ScriptedPlayer::OpenWindow(root, name) != nullptr; }

WorldMapController* Map() {
    WorldMapManager* manager = WorldMapManager::Instance();
    return manager ? manager->MapController() : nullptr;
}

std::string Windows() {
    std::string out;
    for (UIRootType root : {kWin, kTop, UIRootType::Loading})
        for (const std::string& name : ScriptedPlayer::OpenWindows(root)) out += name + " ";
    return out;
}

// Reads one size from the Linux process status: a line such as "VmRSS: 2048 kB" gives 2048 * 1024
// = 2097152 bytes. Where the file or the field is absent the result is 0, not a failure.
std::int64_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) {
            // Starts after the name and its colon; the extraction skips the padding and stops
            // before the unit.
            std::istringstream in(line.substr(field.size() + 1));
            std::int64_t kb = 0;
            in >> kb;
            return kb * 1024;
        }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- readers

bool NewPlayer::OnMap() {
    // The scene's name alone is not enough: during a switch the main scene can be active while the
    // loading window still covers it, so the switch must be over and the menu open too.
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->name() == "MainScene" && SwitchDone() && IsOpen(kTop, ConStrUI::MainMenuPanel);
}

// LevelId is static and can be read with no level loaded, so the instance check is what makes 0
// mean "not in a level".
int NewPlayer::PlayingLevel() { return LevelManager::Instance() ? LevelManager::LevelId : 0; }

int NewPlayer::MarkerNode() {
    WorldMapController* map = Map();
    PlayerItem* marker = map ? map->PlayerItemAgent.Get() : nullptr;
    const WorldLevelDataInfo* node = marker ? marker->LevelDataInfo() : nullptr;
    return node ? node->Level : 0;
}

// Picks the lowest-numbered node that is not locked and still has a level not passed. With 1001
// finished and 1002 and 1003 both open and unfinished it gives 1002; 0 means no such node, or no
// map or save to ask.
int NewPlayer::NextNode() {
    WorldMapController* map = Map();
    LocalData* local = DataManager::CurrentLocalData();
    if (!map || !local) return 0;
    int best = 0;
    for (const auto& ref : map->LevelPointList()) {
        const LevelPoint* point = ref.Get();
        const WorldLevelDataInfo* node = point ? point->LevelDataInfo() : nullptr;
        const LevelPointItem* item = point ? point->PointItem.Get() : nullptr;
        if (!node || !item || item->CurLevelState() == LevelPointItem::LevelPointState::Locked) continue;
        StageLocalData* stage = local->StageLocalDataManagerAgent()->GetData(node->StageId, true);
        // One level left in the node is enough to make it a candidate; a node with an empty level
        // list never is.
        const bool unplayed = std::any_of(node->LevelDataList.begin(), node->LevelDataList.end(),
                                          [stage](const LevelData* row) { return !stage->IsLevelPassed(row->Id); });
        // The list is not assumed to be sorted, so each candidate is compared with the best so
        // far; 0 marks that none has been found yet.
        if (unplayed && (best == 0 || node->Level < best)) best = node->Level;
    }
    return best;
}

std::vector<int> NewPlayer::Guides() {
    LocalData* local = DataManager::CurrentLocalData();
    return local && local->GuideLocalDataAgent() ? local->GuideLocalDataAgent()->GuideIdList() : std::vector<int>{};
}

// Joins the stored text of the records, one key per line in a fixed order, so two snapshots can be
// compared as plain strings.
std::string NewPlayer::RecordTexts() {
    std::string out;
    for (const char* key :
         {StageLocalDataManager::Key, CurrencyLocalData::Key, GuideLocalData::Key, PropLocalDataManager::Key,
          KeyTaskLocalData::Key, EnergyLocalData::Key, WorldLocalData::Key})
        out += std::string(key) + " " + engine::Prefs::GetString(key, "") + "\n";
    return out;
}

// The resident size at this moment; the next reader gives the peak the kernel has recorded for the
// process.
std::int64_t NewPlayer::ResidentBytes() { return StatusBytes("VmRSS"); }
std::int64_t NewPlayer::PeakResidentBytes() { return StatusBytes("VmHWM"); }

// ---------------------------------------------------------------- helpers

bool NewPlayer::FollowGuide() {
    // The result says whether a guide was running, and true also means frames have already passed,
    // so callers advance a frame of their own only on false. A tap takes three frames and the
    // pause five, eight in all.
    if (!GuideFollower::GuideRunning()) return false;
    if (!GuideFollower::Tap(player_)) player_.Frames(1);
    player_.Frames(5);
    return true;
}

// The condition is tested before any frame runs, so one that already holds costs nothing. The
// limit counts played frames, including those spent on guides.
bool NewPlayer::Await(const std::function<bool()>& condition, int maxFrames, const std::string& what) {
    const int end = player_.FramesPlayed() + maxFrames;
    while (player_.FramesPlayed() < end) {
        if (condition()) return true;
        if (!FollowGuide()) player_.Frames(1);
    }
    // A guide's tap can carry the count past the limit. From frame 1000 with a limit of 10, two
    // taps end at 1016, and a condition met by the second is still seen here.
    if (condition()) return true;
    ADD_FAILURE() << "waited in vain for " << what << "; level " << PlayingLevel() << ", windows " << Windows()
                  << (GuideFollower::GuideRunning() ? ", a guide running" : "") << ", level state "
                  << static_cast<int>(ScriptedPlayer::LevelState()) << ", frame " << player_.FramesPlayed();
    return false;
}

// Runs at least the given frames, up to seven more when a guide's tap starts on the last one. A
// guide may still be running afterwards.
void NewPlayer::Linger(int frames) {
    const int end = player_.FramesPlayed() + frames;
    while (player_.FramesPlayed() < end)
        if (!FollowGuide()) player_.Frames(1);
}

// ---------------------------------------------------------------- steps

bool NewPlayer::EnterFirstLevel() {
    // The level id can be set before the level's state machine has started, so both are checked.
    return Await([] { return PlayingLevel() == 100101 && ScriptedPlayer::LevelState() != LevelFsmState::None; },
                 kSwitchFrames, "the first level");
}

bool NewPlayer::EnterMap() {
    if (!Await([] { return ScriptedPlayer::FindButton(UIRootType::Loading, ConStrUI::LoginPanel, "BtnEnterGame"); },
               kSwitchFrames, "the login's Play"))
        return false;
    player_.Press(UIRootType::Loading, ConStrUI::LoginPanel, "BtnEnterGame");
    return Await(OnMap, kSwitchFrames, "the map");
}

// Ends with true in two situations: the map has been still long enough, or a level select is open.
// The caller that starts a level handles both.
bool NewPlayer::SettleOnMap() {
    if (!Await(OnMap, kSwitchFrames, "the map")) return false;
    // Counts quiet frames in a row; a guide, a closed window or a frame without dragging sets it
    // back to zero, so short gaps between sequences do not pass for the end.
    int still = 0;
    const int end = player_.FramesPlayed() + kSwitchFrames;
    while (player_.FramesPlayed() < end) {
        if (FollowGuide()) {
            still = 0;
            continue;
        }
        // Left open by a guide (the first upgrade's window) or opened by the sequence (the next region's
        // level select): a player closes the one and keeps the other.
        if (IsOpen(kWin, ConStrUI::UpgradePanel)) {
            player_.Frames(30);
            player_.Press(kWin, ConStrUI::UpgradePanel, "BtnClose");
            still = 0;
            continue;
        }
        // The world's last region done: the notice that more is coming.
        if (IsOpen(kTop, ConStrUI::ComingSoonPanel)) {
            player_.Frames(30);
            player_.Press(kTop, ConStrUI::ComingSoonPanel, "BtnClose");
            still = 0;
            continue;
        }
        WorldMapController* map = Map();
        // Dragging being allowed is taken as the sign that no map sequence holds the view.
        const bool quiet = OnMap() && map && map->ScrollController() && map->ScrollController()->CanDrag();
        // An open level select returns at once, without the still frames; otherwise the count
        // grows only on quiet frames.
        if (IsOpen(kTop, ConStrUI::LevelSelectedPanel) || (quiet && ++still >= kStillFrames)) return true;
        if (!quiet) still = 0;
        player_.Frames(1);
    }
    WorldMapController* map = Map();
    ADD_FAILURE() << "the map never settled; windows " << Windows() << (OnMap() ? "" : ", not on the map")
                  << (map && map->ScrollController() && map->ScrollController()->CanDrag() ? "" : ", no drag");
    return false;
}

// Uses a level select that is already open as it stands, and taps the next node only when there is
// none. The optional output gets the offered level's id before the start is confirmed, so it can
// be filled even when the result is false.
bool NewPlayer::StartNextLevel(int* levelId) {
    if (!IsOpen(kTop, ConStrUI::LevelSelectedPanel)) {
        const int node = NextNode();
        WorldMapController* map = Map();
        LevelPoint* point = map && node ? map->FindLevelPoint(node) : nullptr;
        LevelPointItem* item = point ? point->PointItem.Get() : nullptr;
        if (!item || !item->BtnSelected()) {
            ADD_FAILURE() << "no open node with a level to play on screen (" << node << ")";
            return false;
        }
        engine::Button* button = item->BtnSelected();
        // A press goes to whatever lies on top at that point, so the tap waits until nothing
        // covers the node's button.
        if (!Await([button] { return ScriptedPlayer::IsOnTop(button); }, 60 * 2,
                   "node " + std::to_string(node) + " to come on top of " + ScriptedPlayer::TopAt(button)))
            return false;
        ScriptedPlayer::InjectPress(button, 0);
        player_.Frames(1);
        if (!Await([] { return IsOpen(kTop, ConStrUI::LevelSelectedPanel); }, 60 * 5,
                   "the level select of node " + std::to_string(node)))
            return false;
    }
    // Its show clip, and the booster guide it may start: Start once nothing covers it.
    Linger(40);
    // The limit is long because a booster guide may be played to its end inside this wait. Start
    // can be on top while a guide runs, hence the separate check.
    if (!Await(
            [] {
                return !GuideFollower::GuideRunning() && ScriptedPlayer::IsOnTop(ScriptedPlayer::FindButton(
                                                             kTop, ConStrUI::LevelSelectedPanel, "BtnStartGame"));
            },
            60 * 60, "the level select's Start"))
        return false;
    auto* select = dynamic_cast<UILevelSelected*>(ScriptedPlayer::OpenWindow(kTop, ConStrUI::LevelSelectedPanel));
    // Read before the press, so that the wait below can compare the level that loads with the one
    // offered here.
    const int offered = select && select->CurLevelData() ? select->CurLevelData()->Id : 0;
    if (levelId) *levelId = offered;
    player_.Press(kTop, ConStrUI::LevelSelectedPanel, "BtnStartGame");
    // Counts starts, not wins; a retry after a failure adds one as well.
    ++levelsPlayed_;
    return Await([offered] { return PlayingLevel() == offered && ScriptedPlayer::LevelRunning(); }, kSwitchFrames,
                 "level " + std::to_string(offered) + " to start");
}

// Expects the win window to be open already; the pause gives it time to finish showing before
// Continue is pressed.
bool NewPlayer::ContinueToMap() {
    player_.Frames(60);
    player_.Press(kWin, ConStrUI::GameWinPanel, "BtnContinue");
    return Await(OnMap, kSwitchFrames, "the map after the win");
}

// Each pass does one thing, in this order: follow a guide, play a step while the level runs, stop
// at an ending window, or let a frame go by until such a window appears.
bool NewPlayer::WinLevel(int* earned) {
    const int level = PlayingLevel();
    const int end = player_.FramesPlayed() + 60 * 600;
    while (player_.FramesPlayed() < end) {
        if (FollowGuide()) continue;
        if (ScriptedPlayer::LevelRunning()) {
            player_.PlayStep();
            continue;
        }
        if (IsOpen(kWin, ConStrUI::GameWinPanel) || IsOpen(kWin, ConStrUI::ExtraChancePanel) ||
            IsOpen(kWin, ConStrUI::GameFailPanel))
            break;
        player_.Frames(1);
    }
    // The extra chance window ends the loop too but is not a win, so it is reported as a failure
    // here; the output is left untouched in that case.
    if (!IsOpen(kWin, ConStrUI::GameWinPanel)) {
        const LevelResult* sheet = ScriptedPlayer::Sheet();
        ADD_FAILURE() << "level " << level << " was not won; windows " << Windows() << " state "
                      << static_cast<int>(ScriptedPlayer::LevelState());
        if (sheet)
            ADD_FAILURE() << "coins " << sheet->CoinCount << " dishes " << sheet->DishCount << " likes "
                          << sheet->LikeCount << " goal " << sheet->GoalValue;
        return false;
    }
    const LevelResult* sheet = ScriptedPlayer::Sheet();
    // Taken while the win window is still up, before the level is left. Combo coins come on top:
    // 120 and 15 are reported as 135.
    if (earned) *earned = sheet ? sheet->CoinCount + sheet->ComboCoinCount : 0;
    return ContinueToMap();
}

bool NewPlayer::IdleToExtraChance(bool playFirst) {
    // Three quarters of the goal served, the rest left to the extra chance; or nothing served at all.
    while (playFirst && ScriptedPlayer::LevelRunning()) {
        const LevelResult* sheet = ScriptedPlayer::Sheet();
        // Multiplying both sides avoids a division that could round: for a goal of 50, a result of
        // 37 gives 148 < 150 and play goes on, while 38 gives 152 and it stops.
        if (sheet && sheet->ResultValue() * 4 >= sheet->GoalValue * 3) break;
        if (!FollowGuide()) player_.PlayStep();
    }
    // Idle, but a guide that starts is followed as a player would.
    const int end = player_.FramesPlayed() + 60 * 600;
    // With no more play steps the level runs on until it stops by itself; only then can the extra
    // chance window be awaited.
    while (player_.FramesPlayed() < end && ScriptedPlayer::LevelRunning())
        if (!FollowGuide()) player_.Frames(1);
    return Await([] { return IsOpen(kWin, ConStrUI::ExtraChancePanel); }, 60 * 20, "the extra chance");
}

bool NewPlayer::TakeExtraChanceAndWin(int* earned) {
    player_.Frames(30);
    // The prop while one is in stock, else the advertisement the host grants.
    const bool prop = ScriptedPlayer::FindButton(kWin, ConStrUI::ExtraChancePanel, "BtnUseProp") != nullptr;
    player_.Press(kWin, ConStrUI::ExtraChancePanel, prop ? "BtnUseProp" : "BtnAd");
    // The level must be running again before the winning loop starts, because that loop gives up
    // as soon as it finds the extra chance window open with the level stopped.
    if (!Await(ScriptedPlayer::LevelRunning, 60 * 20, "play after the extra chance")) return false;
    return WinLevel(earned);
}

// Expects the extra chance window to be open, refuses it and replays from the fail window that
// follows.
bool NewPlayer::DeclineAndRetry() {
    player_.Frames(30);
    player_.Press(kWin, ConStrUI::ExtraChancePanel, "BtnClose");
    if (!Await([] { return IsOpen(kWin, ConStrUI::GameFailPanel); }, 60 * 20, "the fail window")) return false;
    player_.Frames(60);
    // Remembered before the press, so the wait can check that the replay brings back the same
    // level.
    const int level = PlayingLevel();
    player_.Press(kWin, ConStrUI::GameFailPanel, "BtnReplay");
    ++levelsPlayed_;
    return Await([level] { return PlayingLevel() == level && ScriptedPlayer::LevelRunning(); }, kSwitchFrames,
                 "the retried level's play");
}

// Returns the number of confirmed purchases. A marker that is absent or covered gives 0 without a
// test failure, so callers cannot read 0 as "too few coins".
int NewPlayer::BuyUpgrades(int stageId) {
    WorldMapController* map = Map();
    UpgradePointItem* marker = nullptr;
    if (map)
        for (const auto& point : map->UpgradePointList())
            if (point && point->PointItem && point->PointItem->StageId() == stageId) marker = point->PointItem.Get();
    LocalData* local = DataManager::CurrentLocalData();
    // A marker under the menu's buttons is not reached by a finger; the player plays on meanwhile.
    if (!marker || !marker->BtnUpgrade || !local || !ScriptedPlayer::IsOnTop(marker->BtnUpgrade.Get())) return 0;
    auto coins = [local] { return local->CurrencyLocalDataAgent()->Coin(); };
    // Looked up anew on each call, so no pointer to the window is kept across frames in which it
    // could close.
    auto window = [] { return dynamic_cast<UIUpgrade*>(ScriptedPlayer::OpenWindow(kWin, ConStrUI::UpgradePanel)); };
    // The cheapest card the coins cover: open, not at its last level.
    auto cheapest = [&]() -> UIUpgradeItem* {
        UIUpgrade* w = window();
        if (!w || !w->ObjPanel) return nullptr;
        UIUpgradeItem* best = nullptr;
        for (UIUpgradeItem* card : w->ObjPanel->GetComponentsInChildren<UIUpgradeItem>(false)) {
            const UpgradeData* row = card->CurUpgradeData();
            // Rows without a positive cost are passed over, so each purchase must change the
            // balance, which the check after it relies on. Covered cards are skipped because a
            // press would not reach them.
            if (card->IsLock() || card->IsMaxLevel() || !row || row->CostCoin <= 0 || row->CostCoin > coins() ||
                !ScriptedPlayer::IsOnTop(card->BtnUpgradeItem.Get()))
                continue;
            // The strict comparison keeps the first card on a tie: with 120 coins and costs 80, 50
            // and 50 the second card is chosen.
            if (!best || row->CostCoin < best->CurUpgradeData()->CostCoin) best = card;
        }
        return best;
    };
    ScriptedPlayer::InjectPress(marker->BtnUpgrade.Get(), 0);
    player_.Frames(1);
    if (!Await([&] { return window() != nullptr; }, 60 * 5, "the upgrade window")) return 0;
    Linger(120);  // the cards pop in
    int bought = 0;
    // The choice is made again after each purchase, since both the coins and the bought card's
    // next cost have changed; it ends when no reachable card is affordable.
    while (UIUpgradeItem* card = cheapest()) {
        // Balance and cost are read before the tap, because the card may show its next level's row
        // once the purchase is through.
        const int before = coins();
        const int cost = card->CurUpgradeData()->CostCoin;
        ScriptedPlayer::InjectPress(card->BtnUpgradeItem.Get(), 0);
        player_.Frames(1);
        // The dialog is expected one frame after the tap, without a wait; only its button is given
        // time to come on top.
        UILevelUp* dialog = window() ? window()->LevelUp() : nullptr;
        if (!dialog || !dialog->gameObject()->activeInHierarchy()) {
            ADD_FAILURE() << "a card's tap opened no level-up dialog";
            break;
        }
        engine::Button* levelUp = dialog->BtnLevelUp.Get();
        if (!Await([levelUp] { return ScriptedPlayer::IsOnTop(levelUp); }, 60 * 2, "the level-up dialog's button"))
            break;
        ScriptedPlayer::InjectPress(levelUp, 0);
        Linger(30);
        // The balance must fall by exactly the cost: 120 coins and a cost of 50 must leave 70.
        // Otherwise buying stops and this purchase is not counted.
        if (coins() != before - cost) {
            ADD_FAILURE() << "an upgrade for " << cost << " left " << coins() << " of " << before << " coins";
            break;
        }
        ++bought;
    }
    // Reached after an early stop as well, so the window is closed and the count so far is still
    // returned.
    player_.Press(kWin, ConStrUI::UpgradePanel, "BtnClose");
    Await(OnMap, 60 * 5, "the map after the upgrade window");
    return bought;
}

// Opens the task tab from the main menu, claims what can be claimed and goes back to the map's
// tab; returns the number of rewards taken.
int NewPlayer::ClaimKeyTasks() {
    player_.Press(kTop, ConStrUI::MainMenuPanel, "BtnTask");
    if (!Await([] { return IsOpen(kWin, ConStrUI::TaskPanel); }, 60 * 5, "the key task tab")) return 0;
    Linger(90);  // the tab slides in and its cards pop in
    // The first card whose claim button shows and is on top.
    auto claimable = []() -> engine::Button* {
        Window* tab = ScriptedPlayer::OpenWindow(kWin, ConStrUI::TaskPanel);
        if (!tab || !tab->ObjPanel) return nullptr;
        for (UITaskItem* card : tab->ObjPanel->GetComponentsInChildren<UITaskItem>(false)) {
            engine::Button* get = card->BtnGet.Get();
            if (get && get->gameObject()->activeInHierarchy() && ScriptedPlayer::IsOnTop(get)) return get;
        }
        return nullptr;
    };
    int claimed = 0;
    // The cards are searched again each round because a claim changes the list. The limit of ten
    // keeps a button that stays claimable from looping without end.
    for (engine::Button* get = claimable(); get && claimed < 10; get = claimable()) {
        ScriptedPlayer::InjectPress(get, 0);
        player_.Frames(1);
        // The card slides away, then the rewards show in their window.
        if (!Await([] { return IsOpen(kTop, ConStrUI::GetRewardPanel); }, 60 * 5, "the task's reward window")) break;
        Linger(60);
        player_.Press(kTop, ConStrUI::GetRewardPanel, "BtnEnsure");
        // The next search only accepts a button on top, so the reward window has to be gone first.
        if (!Await([] { return !IsOpen(kTop, ConStrUI::GetRewardPanel); }, 60 * 5, "the reward window to close")) break;
        Linger(60);
        ++claimed;
    }
    // Also runs after a wait that failed inside the loop, so the menu is sent back to the map's
    // tab either way.
    player_.Press(kTop, ConStrUI::MainMenuPanel, "BtnCooking");
    Await([] { return !IsOpen(kWin, ConStrUI::TaskPanel); }, 60 * 5, "the map's tab");
    return claimed;
}

}  // namespace play
