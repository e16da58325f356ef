// The kill soak: rounds of the whole game in a child process (SoakChild), each killed with SIGKILL at
// a seeded moment — during start-up, mid-frame, right after a commit, inside a commit, during a scene
// switch — and the save it leaves checked by a fresh game instance: no file moved aside, the store
// whole, its records agreeing with each other, and its rows those of the last commit the child
// reported or of the one it had under way. Every round plays on from the save the last one left.
//
// The seed is printed first; KETTLEMOOR_SOAK_SEED=N runs the same kinds and moments again (a mid-frame
// kill's moment is a wall-clock delay, so it lands near, not on, the same frame).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "data/registry/CommonFormManager.h"
#include "data/registry/StageFormManager.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/EnergyLocalData.h"
#include "data/save/GuideLocalData.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/PropLocalDataManager.h"
#include "data/save/StageLocalDataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/Prefs.h"
#include "tests/play/FreshFolderGame.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Value = std::variant<std::string, int>;
using Rows = std::map<std::string, Value>;

// Each round draws a Plan, lets SoakChild play until that moment, kills it, and compares the rows
// left in the SQLite file with those Reports has rebuilt from the pipe. CheckRecords then loads
// the same folder in a game of this process with its writes held. The order matters: the rows from
// before the round seed Reports, the pipe is read to its end before the comparison, and the
// in-process game is shut down before the next child starts. PlanRound casts a number from 0 to 4
// to this enum, so a new kind needs that range widened too.
enum class Kill { StartUp, MidFrame, AfterCommit, InsideCommit, SceneSwitch };
const char* Name(Kill kind) {
    switch (kind) {
        case Kill::StartUp:
            return "start-up";
        case Kill::MidFrame:
            return "mid-frame";
        case Kill::AfterCommit:
            return "after-commit";
        case Kill::InsideCommit:
            return "inside-commit";
        case Kill::SceneSwitch:
            return "scene-switch";
    }
    return "?";
}

/// One round's kill: its kind and the moment (a frame, a commit, a switch or milliseconds).
struct Plan {
    Kill kind;
    // Counted from the child's own start, not across rounds: commit 3 is the third commit of this
    // child, whatever earlier rounds committed.
    int at;
};

// Both draws come from the caller's generator, so a round's plan depends on all the draws before
// it. Changing a range or adding a draw gives an old seed different rounds.
Plan PlanRound(std::mt19937& random) {
    const Kill kind = static_cast<Kill>(std::uniform_int_distribution<int>(0, 4)(random));
    switch (kind) {
        case Kill::StartUp:
            // The child reports its first 30 frames and no later ones, so a larger number here
            // would never be reached and the kill would wait for the round's time limit. 0 means a
            // kill before any frame is waited for.
            return {kind, std::uniform_int_distribution<int>(0, 30)(random)};
        case Kill::MidFrame:
            // Milliseconds, kept under the three seconds after which RunRound kills in any case.
            return {kind, std::uniform_int_distribution<int>(300, 2500)(random)};
        case Kill::AfterCommit:
        case Kill::InsideCommit:
            return {kind, std::uniform_int_distribution<int>(1, 12)(random)};
        case Kill::SceneSwitch:
            return {kind, std::uniform_int_distribution<int>(1, 3)(random)};
    }
    return {kind, 0};
}

// For messages only. The comparison itself is on the variant, where the text "5" and the number 5
// are different values.
std::string Show(const Value& value) {
    return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
}

/// The keys on which two sets of rows differ, for a failure message.
std::string Difference(const Rows& found, const Rows& expected) {
    std::string out;
    for (const auto& [key, value] : expected) {
        const auto it = found.find(key);
        if (it == found.end())
            out += "  missing " + key + "\n";
        else if (it->second != value)
            out += "  " + key + ": " + Show(it->second).substr(0, 300) + "\n    expected " +
                   Show(value).substr(0, 300) + "\n";
    }
    // The first loop goes over the expected rows and cannot see a key that only the store has, so
    // those are gathered here.
    for (const auto& [key, value] : found)
        if (!expected.count(key)) out += "  extra " + key + "\n";
    return out;
}

/// Reads the store file as the next start would see it; the integrity check's answer in `check`.
bool ReadStore(const fs::path& file, Rows& rows, std::string& check, std::string& error) {
    rows.clear();
    check = "ok";
    // A child killed before it made its store leaves no file. That counts as an empty, whole
    // store, not as a failure.
    if (!fs::exists(file)) return true;
    sqlite3* db = nullptr;
    // Opened for writing although it is only read: SQLite can then roll back a transaction the
    // kill left half done, as the next start would. Without the create flag, the check cannot make
    // a store that was not there.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        // A whole database answers with the single row "ok"; otherwise each row names a problem
        // and they are joined. The answer goes to the caller in check and does not make this
        // function return false.
        check.clear();
        while (sqlite3_step(statement) == SQLITE_ROW)
            check += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
        ok = false;
    }
    sqlite3_finalize(statement);
    if (ok && sqlite3_prepare_v2(db, "SELECT key, kind, text, num FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (sqlite3_column_int(statement, 1) == 1) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
                // The length comes from SQLite rather than from a terminating zero, so a text
                // holding a zero byte is compared whole.
                rows[key] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
            } else {
                rows[key] = sqlite3_column_int(statement, 3);
            }
        }
    } else if (ok) {
        // A store the child never got to make its table in is an empty one.
        ok = std::string(sqlite3_errmsg(db)).find("no such table") != std::string::npos;
    }
    // The message is read before the handle is closed, since it belongs to the connection.
    if (!ok) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}

/// What the child reported: the rows of its last completed commit and of the one under way.
class Reports {
public:
    // Starts from the rows in the file before the child ran, because the child reports only the
    // keys each commit changes. Starting empty would make every untouched key look like an extra
    // one.
    explicit Reports(Rows start) : committed_(std::move(start)) {}

    /// Takes in what arrived; false on a report it cannot read.
    bool Feed(const char* data, size_t size) {
        // A read can end anywhere, even inside a number, so bytes wait here until a whole report
        // is there. One call may also bring several reports, which the loop takes in turn.
        buffer_.append(data, size);
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end == std::string::npos) return true;
            std::istringstream line(buffer_.substr(0, end));
            std::string word;
            line >> word;
            size_t used = end + 1;
            // These reports carry raw bytes after their first line, so their length is taken from
            // the numbers and not from a line break, which a value may itself contain. For "set 4
            // 2 i", a line break, "Coin25" and a line break, the first line takes 10 bytes and the
            // whole report 10 + 4 + 2 + 1 = 17.
            if (word == "set" || word == "del") {
                size_t keySize = 0, valueSize = 0;
                std::string kind;
                line >> keySize;
                if (word == "set") line >> valueSize >> kind;
                // Nothing has been changed or erased at this point, so the next Feed can read the
                // same first line again. A "del" has a value size of 0 and goes through the same
                // sum.
                if (buffer_.size() < used + keySize + valueSize + 1) return true;  // the rest is on its way
                const std::string key = buffer_.substr(used, keySize);
                const std::string value = buffer_.substr(used + keySize, valueSize);
                used += keySize + valueSize + 1;
                if (word == "del")
                    pending_.erase(key);
                else if (kind == "i")
                    pending_[key] = std::atoi(value.c_str());
                else
                    pending_[key] = value;
            } else if (word == "begin") {
                // A commit is worked out on a copy, so committed_ stays as the last finished one
                // until "done". Copying also carries over the keys the commit does not mention.
                pending_ = committed_;
                underWay_ = true;
                written_ = false;
            } else if (word == "clear") {
                pending_.clear();
            } else if (word == "written") {
                written_ = true;
                line >> lastWritten;
            } else if (word == "done") {
                // From here these rows must be in the file: the child has said that its commit
                // ended, and a kill after that may not lose them.
                committed_ = pending_;
                underWay_ = written_ = false;
                line >> commits;
            } else if (word == "frame") {
                line >> frames;
            } else if (word == "switch") {
                ++switches;
            } else {
                return false;
            }
            // Reached only once a report has been used whole; the bytes after it belong to the
            // next one.
            buffer_.erase(0, used);
        }
    }
    const Rows& Committed() const { return committed_; }
    /// The commit under way with all its rows written, which may or may not have reached the file.
    const Rows* Landable() const { return underWay_ && written_ ? &pending_ : nullptr; }

    // The highest numbers reported so far, which RunRound compares with the plan. lastWritten runs
    // one ahead of commits while a commit has its rows written but has not ended.
    int frames = 0, switches = 0, commits = 0, lastWritten = 0;

private:
    std::string buffer_;
    Rows committed_, pending_;
    bool underWay_ = false, written_ = false;
};

struct Child {
    // A pid of -1 means that no child runs: either the pipe or the fork failed.
    pid_t pid = -1;
    // The read end of the pipe. Whoever called Spawn closes it and waits for the pid.
    int reports = -1;
};

Child Spawn(const fs::path& dataDir, const fs::path& output, int hold, unsigned seed, int frames = 0) {
    int fds[2];
    // Both ends close on exec, so the child keeps just the copy made as descriptor 3, the number
    // passed to it as --report-fd.
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    const std::string program = std::string(KETTLEMOOR_BINARY_DIR) + "/soak_child";
    // A hold of -1 never matches, as the child numbers its commits from 1, and frames of 0 lets it
    // play until it is killed.
    std::vector<std::string> args = {
        program,  "--data-dir",         dataDir.string(), "--report-fd",         "3", "--hold", std::to_string(hold),
        "--seed", std::to_string(seed), "--frames",       std::to_string(frames)};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change from here until the
    // exec. All of this is built before the fork, which leaves the child only system calls to make
    // before it becomes the other program.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 3);  // not close-on-exec
        // Emptied at each start, so a failure message shows the output of its own round only.
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has just closed its own write end. While that stayed open, the reader would never
    // see the end of the pipe after the child's death.
    return {pid, fds[0]};
}

// A file that cannot be opened gives an empty text, so a failure message can call this without
// checking first.
std::string Tail(const fs::path& file, size_t size = 3000) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > size ? all.substr(all.size() - size) : all;
}

class SoakTest : public playtest::FreshFolderGame {
protected:
    bool WithGuides() override { return true; }
    void SetUp() override {
        FreshFolderGame::SetUp();
        // Appended to the folder's name and not put inside it, so the file lies beside the data
        // folder and stays out of what the child and the folder check see.
        output = dataDir.string() + "-child.txt";
        // The child has the folder to itself while it runs; each check opens it afresh.
        e.reset();
        engine::HostMessages::Clear();
        Fsm().Reset();
    }
    void TearDown() override {
        fs::remove(output);
        FreshFolderGame::TearDown();
    }

    /// Runs one round to its kill; false with why when the child ended or spoke out of turn.
    bool RunRound(const Plan& plan, unsigned seed, Reports& reports, std::string& why) {
        // Only an inside-commit round asks the child to stop in a commit. In the other kinds it
        // runs on, and the kill lands wherever it has got to when the report is read.
        const Child child = Spawn(dataDir, output, plan.kind == Kill::InsideCommit ? plan.at : -1, seed);
        if (child.pid < 0) {
            why = "cannot start the child";
            return false;
        }
        const auto start = Clock::now();
        // Whatever the plan, no round runs past this: the kill then comes late, as a mid-frame one.
        const auto latest = start + std::chrono::seconds(3);
        // killed means that SIGKILL was sent, ended that the pipe gave its end. The usual round
        // sets the first and then reads on until the second.
        bool killed = false, ended = false;
        if (plan.kind == Kill::StartUp && plan.at == 0) {
            ::usleep(static_cast<useconds_t>(seed % 20000));
            ::kill(child.pid, SIGKILL);
            killed = true;
        }
        char buffer[65536];
        // Reading goes on after the kill because reports sent before it may still lie in the pipe.
        // Dropping a last "done" would leave Reports one commit behind the file, and a good store
        // would look wrong.
        while (!ended) {
            const auto now = Clock::now();
            int wait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(latest - now).count());
            // A mid-frame kill waits for the clock and not for a report, so poll must wake in time
            // for it. With a moment of 1200 ms and 900 ms gone, the limit leaves 2100 ms and the
            // plan 300, and 300 is used.
            if (!killed && plan.kind == Kill::MidFrame)
                wait = std::min(
                    wait, plan.at - static_cast<int>(
                                        std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count()));
            pollfd p{child.reports, POLLIN, 0};
            // A negative timeout would make poll wait without end, hence the floor of 0. After the
            // kill only the rest of the pipe is awaited, for at most five seconds of silence.
            const int ready = ::poll(&p, 1, killed ? 5000 : std::max(wait, 0));
            if (ready > 0) {
                const ssize_t n = ::read(child.reports, buffer, sizeof buffer);
                if (n <= 0) {
                    ended = true;
                } else if (!reports.Feed(buffer, static_cast<size_t>(n))) {
                    why = "a report that cannot be read";
                    ::kill(child.pid, SIGKILL);
                    killed = true;
                }
            } else if (killed) {
                why = "the child's reports did not end after its kill";
                break;
            }
            // A round is killed once. From here on, the loop just drains the pipe.
            if (killed) continue;
            // The tests use "at least" because one read can bring several reports at once: a plan
            // for commit 3 may first be looked at when commits is already 4.
            const bool due =
                Clock::now() >= latest || (plan.kind == Kill::StartUp && reports.frames >= plan.at) ||
                (plan.kind == Kill::MidFrame && Clock::now() - start >= std::chrono::milliseconds(plan.at)) ||
                (plan.kind == Kill::AfterCommit && reports.commits >= plan.at) ||
                (plan.kind == Kill::InsideCommit && reports.lastWritten >= plan.at) ||
                (plan.kind == Kill::SceneSwitch && reports.switches >= plan.at);
            if (due) {
                ::kill(child.pid, SIGKILL);
                // The child has not been waited for yet, so its pid still names it even if it has
                // just exited by itself. In that case the check on the wait status below tells the
                // two apart.
                killed = true;
            } else if (ended) {
                break;
            }
        }
        ::close(child.reports);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        roundMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        lateKill = Clock::now() - start >= std::chrono::seconds(3);
        if (!killed) {
            // The raw wait status, not the exit code: an exit with 3, the child's answer when it
            // does not get the folder lock, shows as 768, and a program that could not be started
            // (127) as 32512.
            why = "the child ended by itself (status " + std::to_string(status) + ")";
            return false;
        }
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            why = "the child did not die of the kill (status " + std::to_string(status) + ")";
            return false;
        }
        // The kill itself may have worked while the reports were unreadable or did not end; then
        // the rows cannot be judged and the round fails.
        return why.empty();
    }

    /// A fresh game instance on the folder, writing nothing: the records it loads must agree.
    void CheckRecords(int round) {
        // The ASSERTs below leave only this method, not the test. The round loop notices them
        // through HasFailure.
        SCOPED_TRACE("round " + std::to_string(round));
        // Errors from earlier rounds must not count against this load.
        log.Clear();
        e = std::make_unique<engine::Engine>(EngineOptions());
        // Has to come before the game starts: anything the start saved would change the file, and
        // the next round would then play on from this check's save instead of the one the kill
        // left.
        e->prefs()->HoldWrites();
        StartGame();
        Tick(2);
        for (const engine::LogLine& line : log.Lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << "loading the save: " << line.text;

        LocalData* local = DataManager::Instance() ? DataManager::Instance()->LocalDataAgent() : nullptr;
        ASSERT_NE(local, nullptr);
        const KeyTaskLocalData* keys = local->KeyTaskLocalDataAgent();
        StageLocalDataManager* stages = local->StageLocalDataManagerAgent();
        ASSERT_TRUE(keys && stages);
        int spent = 0;
        // What the recorded tasks cost, added up from the task table. A task with no row there
        // adds nothing.
        for (int id : keys->TaskIdList())
            if (const TaskData* task = Kettlemoor::CommonFormManager::GetTaskData(id)) spent += task->TargetCount;
        int keyLevelsPassed = 0;
        WorldDataManager* world = WorldDataManager::Instance();
        for (const StageLocalData& entry : stages->StageLocalDataList()) {
            const Kettlemoor::StageFormManager forms(entry.StageId());
            const std::vector<LevelData>* levels = forms.GetLevelDataList();
            for (const auto& [levelId, record] : entry.DicLevelLocalData()) {
                if (!record.IsLevelPassed()) continue;
                const LevelData* row = nullptr;
                if (levels)
                    for (const LevelData& level : *levels)
                        if (level.Id == levelId) row = &level;
                // A level list that is missing altogether also ends here, as row then stays null.
                EXPECT_NE(row, nullptr) << "passed level " << levelId << " is no level of stage " << entry.StageId();
                if (row && row->HasKey) ++keyLevelsPassed;
                EXPECT_LE(levelId, stages->LatestLevelId()) << "passed level " << levelId;
                if (world) {
                    EXPECT_TRUE(world->IsLevelOpen(levelId)) << "passed level " << levelId << " is behind a shut gate";
                    // The world model is built at the login; before it a stage has no world yet.
                    const int worldId = world->GetWorldIdByStageId(entry.StageId());
                    if (worldId > 0) {
                        EXPECT_TRUE(local->IsWorldOpened(worldId))
                            << "passed level " << levelId << " is in world " << worldId << ", not opened";
                    }
                }
            }
        }
        // Keys are earned by passing key levels and go to tasks, so held and spent keys together
        // must cover the key levels passed. With 3 held and tasks of 2 and 4 recorded, the sum is
        // 9 and up to 9 such levels may be passed. A level saved as passed without its key breaks
        // this; more keys than levels is allowed.
        EXPECT_GE(keys->KeyCount() + spent, keyLevelsPassed)
            << "keys " << keys->KeyCount() << ", spent on tasks " << spent;
        EXPECT_GE(local->CurrencyLocalDataAgent()->Coin(), 0);
        EXPECT_GE(local->CurrencyLocalDataAgent()->Diamond(), 0);
        for (const PropLocalData& prop : local->PropLocalDataManagerAgent()->PropLocalDataList())
            EXPECT_GE(prop.RemainCount(), 0) << "prop " << prop.PropId();
        if (const EnergyLocalData* energy = local->EnergyLocalDataAgent()) {
            EXPECT_GE(energy->Energy(), 0);
        }
        for (int id : local->GuideLocalDataAgent()->GuideIdList())
            EXPECT_NE(Kettlemoor::CommonFormManager::GetGuideData(id), nullptr) << "recorded guide " << id;
        // Taken while the game is still up, for the line the test prints about the round.
        latestLevel = stages->LatestLevelId();

        // Ends the game as SetUp does, with the shared messages and state machine cleared too, so
        // the next child finds the folder free and the next check starts afresh.
        e->Shutdown();
        e.reset();
        engine::HostMessages::Clear();
        Fsm().Reset();
    }

    fs::path output;
    double roundMs = 0;
    bool lateKill = false;
    int latestLevel = 0;
};

TEST_F(SoakTest, FiftyKilledRoundsLoseNothingCommitted) {
    const char* given = std::getenv("KETTLEMOOR_SOAK_SEED");
    const unsigned seed =
        given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : static_cast<unsigned>(std::random_device{}());
    std::printf("soak seed %u (again: KETTLEMOOR_SOAK_SEED=%u)\n", seed, seed);
    RecordProperty("seed", std::to_string(seed));
    // One generator plans all the rounds, so repeating a late round means running from the first
    // with the same seed.
    std::mt19937 random(seed);
    const fs::path file = dataDir / "prefs.sqlite";
    constexpr int kRounds = 50;
    double totalMs = 0;
    int rounds = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const Plan plan = PlanRound(random);
        // Read anew each round. From the second on, this is the save that the last kill left.
        Rows before;
        std::string check, error;
        ASSERT_TRUE(ReadStore(file, before, check, error)) << error;
        Reports reports(before);
        std::string why;
        // Each child gets a seed of its own, so rounds differ in play, yet a rerun with the same
        // soak seed hands out the same ones.
        const bool ran = RunRound(plan, seed + static_cast<unsigned>(round), reports, why);
        totalMs += roundMs;
        ++rounds;
        ASSERT_TRUE(ran) << "round " << round << " (" << Name(plan.kind) << " " << plan.at << "): " << why
                         << "\nthe child's output:\n"
                         << Tail(output);

        // The folder as the kill left it.
        for (const fs::directory_entry& entry : fs::directory_iterator(dataDir))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos)
                << "round " << round << ": " << entry.path().filename();
        // The last 1 MiB of the log, far more than the 3000 characters shown by default, since an
        // error anywhere in it counts.
        const std::string childLog = Tail(dataDir / "kettlemoor.log", 1 << 20);
        EXPECT_EQ(childLog.find("[error] "), std::string::npos) << "round " << round << ": the child's log\n"
                                                                << childLog;
        Rows after;
        ASSERT_TRUE(ReadStore(file, after, check, error)) << "round " << round << ": " << error;
        EXPECT_EQ(check, "ok") << "round " << round;
        // Two states are right when the kill fell between "written" and "done": the commit may
        // have reached the file before the child could say so. If "written" had not arrived, this
        // is null and only the last finished commit will do.
        const Rows* landable = reports.Landable();
        const bool asCommitted = after == reports.Committed();
        EXPECT_TRUE(asCommitted || (landable && after == *landable))
            << "round " << round << " (" << Name(plan.kind) << " " << plan.at << "): the store is not the last "
            << "reported commit (" << reports.commits << ") nor the one under way:\n"
            << Difference(after, reports.Committed());

        // The stricter rule needs proof that the child was stopped in the planned commit: for a
        // plan of 4, "written 4" has come and commits is still 3. A round that hit the time limit
        // at commit 2 does not qualify and keeps the looser check above.
        if (plan.kind == Kill::InsideCommit && reports.lastWritten == plan.at && reports.commits < plan.at) {
            // Killed while holding its rows uncommitted: none of that commit may show.
            EXPECT_TRUE(asCommitted) << "round " << round << ": a commit killed before it ended shows in the store";
        }

        CheckRecords(round);
        std::printf("round %2d: %-13s at %4d  %7.0f ms%s  frames %2d  commits %3d  switches %d  latest level %d\n",
                    round, Name(plan.kind), plan.at, roundMs, lateKill ? " (late)" : "", reports.frames,
                    reports.commits, reports.switches, latestLevel);
        std::fflush(stdout);
        // The next round would play on from a save already found wrong, and its failures would say
        // nothing new. It also keeps the folder's state as the last round's.
        if (HasFailure()) break;
    }
    std::printf("soak: %d rounds, %.0f ms a round from the child's start to its kill\n", rounds, totalMs / rounds);
}

TEST_F(SoakTest, TheChildQuitsCleanlyWithItsSavesCommitted) {
    // A run that is not killed ends as the game quits: exit 0 (no leak under the sanitizers).
    const Child child = Spawn(dataDir, output, -1, 7, 240);
    ASSERT_GT(child.pid, 0);
    // Starts with no rows, so the comparison at the end holds only if the child's reports account
    // for every row in the store.
    Reports reports({});
    char buffer[65536];
    ssize_t n;
    // Runs until the child closes its end by exiting. There is no time limit here: the 240 frames
    // given to the child end the run.
    while ((n = ::read(child.reports, buffer, sizeof buffer)) > 0)
        ASSERT_TRUE(reports.Feed(buffer, static_cast<size_t>(n)));
    ::close(child.reports);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    // The child's other codes tell what went wrong: 2 for its arguments, 3 for the folder lock, 4
    // for the start scene, 5 for progress lost.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << Tail(output);
    // Without a commit, both sides of the last comparison could be empty and agree about nothing.
    EXPECT_GT(reports.commits, 0);
    Rows rows;
    std::string check, error;
    ASSERT_TRUE(ReadStore(dataDir / "prefs.sqlite", rows, check, error)) << error;
    EXPECT_EQ(rows, reports.Committed()) << Difference(rows, reports.Committed());
}

}  // namespace
