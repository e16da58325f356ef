#pragma once
// A new player's way through the game on top of the scripted player and the guide follower: the login,
// the guides wherever they start (in levels and on the map), the map's next node tapped and its level
// select's Start pressed, levels won, lost on purpose, taken on with the extra chance or retried from
// the fail window, and the upgrade window's purchases. Each step returns false (with a failure naming
// what it waited for) when the game did not get there.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace play {

class ScriptedPlayer;

class NewPlayer {
public:
    explicit NewPlayer(ScriptedPlayer& player) : player_(player) {}

    // ------------------------------------------------------------ readers
    /// The main scene is up with its menu, no scene switch running.
    static bool OnMap();
    /// The level being played, 0 outside one.
    static int PlayingLevel();
    /// The node the map's marker stands on (the next one to play), 0 when there is none.
    static int MarkerNode();
    /// The first node in the map's order that is open and has a level not yet passed, 0 when none.
    static int NextNode();
    /// The completed guides in the order they were finished.
    static std::vector<int> Guides();
    /// The saved text of each record the run checks, keyed by its name, one a line.
    static std::string RecordTexts();
    /// Resident memory now and at its peak, in bytes (from the process status).
    static std::int64_t ResidentBytes();
    static std::int64_t PeakResidentBytes();

    // ------------------------------------------------------------ steps
    /// A fresh folder's start: the app-open advertisement closed by the host, then the automatic
    /// entry into the first level, up to its play.
    bool EnterFirstLevel();
    /// A returning player's start: the login's Play, up to the map.
    bool EnterMap();
    /// Waits until the map has played its sequences and guides (following each) and nothing more
    /// happens; closes a window the sequence leaves open (the upgrade window after its guide).
    bool SettleOnMap();
    /// From the settled map: a tap on the marker's node, Start in its level select, up to the level's
    /// play (following its guides). `levelId` is the level the select offers.
    bool StartNextLevel(int* levelId = nullptr);
    /// Plays the running level to its win (following its guides), then Continue, up to the map.
    /// `earned` is the win sheet's coins.
    bool WinLevel(int* earned = nullptr);
    /// Idles through the running level until the extra chance is offered; with `playFirst`, after
    /// serving three quarters of the goal.
    bool IdleToExtraChance(bool playFirst = false);
    /// Takes the extra chance with its prop and plays on to the win (then Continue, up to the map).
    bool TakeExtraChanceAndWin(int* earned = nullptr);
    /// Declines the extra chance, then Replay in the fail window, up to the level's play again.
    bool DeclineAndRetry();

    /// On the settled map: the stage's upgrade marker opens its window, every card the coins cover is
    /// bought (cheapest first, through its level-up dialog), and the window is closed; the number bought.
    int BuyUpgrades(int stageId);

    /// From the settled map: the menu's key task tab, each task the keys cover claimed through its card
    /// and the reward window, then back to the map's tab; the number claimed.
    int ClaimKeyTasks();

    int LevelsPlayed() const { return levelsPlayed_; }

private:
    /// Follows a running guide one tap (with a few frames after it); false when none runs.
    bool FollowGuide();
    /// Steps (following guides) until the condition holds; false after the budget.
    bool Await(const std::function<bool()>& condition, int maxFrames, const std::string& what);
    bool ContinueToMap();
    /// Steps the frames, following any guide that starts.
    void Linger(int frames);

    ScriptedPlayer& player_;
    int levelsPlayed_ = 0;
};

}  // namespace play
