// The executable started as a player would meet the faults of a start: a broken configuration table,
// a data folder that cannot be used, a save that cannot be written, a second game on the same folder,
// a hang-up and a kill. Each run is checked by its exit code, its stderr, its log and the save rows
// before and after.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---------------------------------------------------------------- running the game

/// Runs as another user only where the tests run as root (who may write anything).
constexpr uid_t kNobody = 65534;

struct Child {
    pid_t pid = -1;
    fs::path stderrFile;
};

struct Finished {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string err;
};

Child Spawn(const std::vector<std::string>& args, const fs::path& stderrFile, bool asNobody = false) {
    Child child{-1, stderrFile};
    // Everything the child needs is made before the fork: after it only system calls run.
    const std::string binary = std::string(KETTLEMOOR_BINARY_DIR) + "/kettlemoor";
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // No display here: SDL's dummy drivers.
    std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("SDL_AUDIODRIVER="))
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    child.pid = fork();
    if (child.pid != 0) return child;
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(120);
    if (asNobody && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(121);
    execve(binary.c_str(), argv.data(), envp.data());
    _exit(122);
}

Finished Wait(const Child& child) {
    Finished done;
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (WIFEXITED(status)) done.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) done.signal = WTERMSIG(status);
    done.err = ReadAll(child.stderrFile);
    return done;
}

/// Waits until the file holds the text; false after the time is up.
bool WaitForText(const fs::path& file, const std::string& text, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (Has(ReadAll(file), text)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// ---------------------------------------------------------------- saves

/// Every row of the save, key → "kind|text|num"; empty when there is no save.
std::map<std::string, std::string> SaveRows(const fs::path& dataDir) {
    std::map<std::string, std::string> rows;
    const fs::path file = dataDir / "prefs.sqlite";
    if (!fs::is_regular_file(file)) return rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, text, num FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                std::string row;
                for (int column = 1; column < 4; ++column) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
                    row += (column > 1 ? "|" : "") + std::string(text ? text : "NULL");
                }
                rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = row;
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// ---------------------------------------------------------------- the faults

class StartupFaultsTest : public ::testing::Test {
protected:
    /// A save a first run left, moved on past the first level: the next start is a returning player's.
    static void SetUpTestSuite() {
        base_ = fs::temp_directory_path() / ("km-startfaults-" + std::to_string(getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_);
        fs::permissions(base_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
        const fs::path save = base_ / "returning";
        const Finished first = Wait(Spawn({"--headless", "--frames", "5", "--data-dir", save}, base_ / "first.err"));
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const auto config =
            nlohmann::json::parse(ReadAll(fs::path(KETTLEMOOR_ASSETS_DIR) / "Settings" / "GlobalConfig.json"));
        const std::string from = "\"LatestLevelId\":" + std::to_string(config["InitLevelId"].get<int>());
        const std::string to = "\"LatestLevelId\":" + std::to_string(config["FirstLevelId"].get<int>());
        const std::string sql =
            "UPDATE prefs SET text = replace(text, '" + from + "', '" + to + "') WHERE key = 'stage_localdata_manager'";
        Exec(save / "prefs.sqlite", sql.c_str());
        ASSERT_TRUE(Has(SaveRows(save)["stage_localdata_manager"], to));
        fs::remove(save / "kettlemoor.log");
    }
    static void TearDownTestSuite() { fs::remove_all(base_); }

public:
    void TearDown() override {
        for (const fs::path& path : restoreWritable_)
            fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    }

    /// A fresh folder under the suite's one.
    fs::path Folder(const std::string& name) {
        const fs::path dir = base_ / (std::to_string(++count_) + "-" + name);
        fs::create_directories(dir);
        return dir;
    }
    fs::path ReturningSave() {
        const fs::path dir = Folder("save");
        fs::copy(base_ / "returning", dir, fs::copy_options::recursive);
        return dir;
    }
    /// A copy of the shipped assets with one table's text replaced.
    fs::path AssetsWith(const std::string& table, const std::string& text) {
        const fs::path root = Folder("assets");
        fs::copy(KETTLEMOOR_ASSETS_DIR, root, fs::copy_options::recursive);
        std::ofstream(root / (table + ".json"), std::ios::trunc) << text;
        return root;
    }
    /// Makes dir and its save unwritable to the game: as root the game runs as another user, who
    /// may read the root-owned files but not write them; otherwise the write bits go.
    bool MakeUnwritable(const fs::path& dir) {
        if (getuid() == 0) return true;
        for (const fs::path& path : {dir / "prefs.sqlite", dir}) {
            if (!fs::exists(path)) continue;
            fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            restoreWritable_.push_back(path);
        }
        return false;
    }

protected:
    static inline fs::path base_;
    int count_ = 0;
    std::vector<fs::path> restoreWritable_;
};

/// One start with a fault in place, run to its end.
struct Start {
    fs::path dataDir;
    fs::path assets;  // empty: the shipped ones
    int frames = 90;  // the desktop host's launch message comes half a second in
    bool asNobody = false;
    std::shared_ptr<void> heldDuringRun;  // something the fault keeps alive while the game runs
};

Start In(fs::path dataDir, fs::path assets = {}) {
    Start start;
    start.dataDir = std::move(dataDir);
    start.assets = std::move(assets);
    return start;
}

struct Fault {
    const char* name;
    std::function<Start(StartupFaultsTest&)> make;
    int exitCode;
    std::vector<std::string> stderrHas;
    std::vector<std::string> logHas;  // empty: not checked (no log can be written)
    /// "same": the save's rows before and after are equal; "none": there is no save row after.
    const char* save;
};

const char* const kConfigUnread =
    "The game's configuration cannot be read (Settings/GlobalConfig); the game cannot start, and nothing is saved";

const Fault kFaults[] = {
    {"truncated GlobalConfig, returning player",
     [](StartupFaultsTest& t) {
         return In(t.ReturningSave(), t.AssetsWith("Settings/GlobalConfig", R"({"InitLevelId": 100100, "Fi)"));
     },
     1,
     {kConfigUnread},
     {kConfigUnread},
     "same"},
    {"empty GlobalConfig, new player",
     [](StartupFaultsTest& t) { return In(t.Folder("new"), t.AssetsWith("Settings/GlobalConfig", "")); },
     1,
     {kConfigUnread},
     {kConfigUnread},
     "none"},
    {"null GlobalConfig, returning player",
     [](StartupFaultsTest& t) { return In(t.ReturningSave(), t.AssetsWith("Settings/GlobalConfig", "null")); },
     1,
     {kConfigUnread},
     {kConfigUnread},
     "same"},
    {"a file where the data folder should be",
     [](StartupFaultsTest& t) {
         const fs::path file = t.Folder("file") / "kettlemoor";
         std::ofstream(file) << "not a folder";
         return In(file);
     },
     1,
     {"is not a folder", "Kettlemoor cannot start without a data folder for its saves"},
     {},
     "none"},
    {"a data folder under /proc",
     [](StartupFaultsTest&) { return In("/proc/kettlemoor-" + std::to_string(getpid())); },
     1,
     {"cannot create /proc/kettlemoor-", "Kettlemoor cannot start without a data folder for its saves"},
     {},
     "none"},
    {"a returning player's save that cannot be written",
     [](StartupFaultsTest& t) {
         Start start = In(t.ReturningSave());
         start.asNobody = t.MakeUnwritable(start.dataDir);
         return start;
     },
     0,
     {"can be read but not written; progress made in this run will not be kept", "Progress will not be kept",
      "老玩家，进入主页面"},
     {},
     "same"},
    {"a new player in a folder that cannot be written",
     [](StartupFaultsTest& t) {
         Start start = In(t.Folder("readonly"));
         start.asNobody = t.MakeUnwritable(start.dataDir);
         start.frames = 30;
         return start;
     },
     1,
     {"Progress will not be kept: no save can be written in", "Prefs: progress made since"},
     {},
     "none"},
    {"every commit blocked by another writer",
     [](StartupFaultsTest& t) {
         Start start = In(t.Folder("blocked"));
         engine::Log::SetEcho(false);
         engine::PrefsStore::Open(start.dataDir);  // an empty save of ours
         engine::Log::SetEcho(true);
         sqlite3* other = nullptr;
         sqlite3_open((start.dataDir / "prefs.sqlite").c_str(), &other);
         sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
         start.heldDuringRun = std::shared_ptr<sqlite3>(other, [](sqlite3* db) {
             sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         });
         start.frames = 20;  // each blocked commit waits a little
         return start;
     },
     1,
     {"cannot save preferences", "Prefs: progress made since"},
     {"Prefs: progress made since"},
     "none"},
};

TEST_F(StartupFaultsTest, EachFaultIsSaidAndTheSaveKept) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        Start start = fault.make(*this);
        const auto before = SaveRows(start.dataDir);
        std::vector<std::string> args{"--headless", "--frames", std::to_string(start.frames), "--data-dir",
                                      start.dataDir.string()};
        if (!start.assets.empty()) args.insert(args.end(), {"--assets", start.assets.string()});
        const Finished run = Wait(Spawn(args, Folder("stderr") / "err", start.asNobody));
        start.heldDuringRun.reset();

        EXPECT_EQ(run.exitCode, fault.exitCode) << run.err;
        for (const std::string& part : fault.stderrHas) EXPECT_TRUE(Has(run.err, part)) << part << "\n" << run.err;
        const std::string log = ReadAll(start.dataDir / "kettlemoor.log");
        for (const std::string& part : fault.logHas) EXPECT_TRUE(Has(log, part)) << part << "\n" << log;
        const auto after = SaveRows(start.dataDir);
        if (std::string(fault.save) == "same") {
            EXPECT_FALSE(before.empty());
            EXPECT_EQ(after, before) << "the save, row by row";
        } else {
            EXPECT_TRUE(after.empty()) << after.size() << " rows written";
        }
    }
}

/// The colour at a point of a saved screenshot, as 0xRRGGBB; 0 when it cannot be read.
uint32_t PixelAt(const fs::path& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* pixel = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const uint32_t rgb = (uint32_t(pixel[0]) << 16) | (uint32_t(pixel[1]) << 8) | pixel[2];
    SDL_FreeSurface(rgba);
    return rgb;
}

TEST_F(StartupFaultsTest, TheWindowSaysSoOnAMessageScreenOrABanner) {
    const fs::path shots = Folder("shots");
    fs::permissions(shots, fs::perms::all);  // the game may run as another user
    const auto shoot = [&](Start start, const std::string& name) {
        std::vector<std::string> args{"--frames",     "60",
                                      "--size",       "270x480",
                                      "--screenshot", (shots / name).string(),
                                      "--data-dir",   start.dataDir.string()};
        if (!start.assets.empty()) args.insert(args.end(), {"--assets", start.assets.string()});
        const Finished run = Wait(Spawn(args, Folder("stderr") / "err", start.asNobody));
        EXPECT_TRUE(Has(run.err, "Screenshot saved")) << run.err;
        return shots / name;
    };
    // The message screen covers everything in its dark panel.
    const fs::path unread = shoot(In(ReturningSave(), AssetsWith("Settings/GlobalConfig", "")), "unread.png");
    const uint32_t panel = PixelAt(unread, 5, 5);
    EXPECT_LT(panel & 0xff, 0x30u) << std::hex << panel << ": dark";
    for (const auto& [x, y] : {std::pair{135, 470}, {265, 240}, {135, 60}}) EXPECT_EQ(PixelAt(unread, x, y), panel);
    // The banner runs along the top, and the login shows below it.
    Start readOnly = In(ReturningSave());
    readOnly.asNobody = MakeUnwritable(readOnly.dataDir);
    const fs::path banner = shoot(readOnly, "banner.png");
    EXPECT_EQ(PixelAt(banner, 3, 3), PixelAt(banner, 266, 3));
    const uint32_t top = PixelAt(banner, 3, 3);
    EXPECT_GT(top >> 16, (top >> 8) & 0xff) << std::hex << top << ": the banner's red";
    EXPECT_NE(PixelAt(banner, 3, 240), top) << "below it the game";
}

TEST_F(StartupFaultsTest, AnotherProgramsDatabaseIsMovedAsideUntouched) {
    const fs::path dir = Folder("foreign");
    Exec(dir / "prefs.sqlite", "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3)");
    const std::string bytes = ReadAll(dir / "prefs.sqlite");

    const Finished run =
        Wait(Spawn({"--headless", "--frames", "30", "--data-dir", dir.string()}, Folder("stderr") / "err"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(run.err, "a database without a prefs table")) << run.err;
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadAll(aside[0]) == bytes) << "the other program's file, byte for byte";
    EXPECT_FALSE(SaveRows(dir).empty()) << "a fresh save of ours in its place";
}

TEST_F(StartupFaultsTest, ASecondGameOnTheFolderIsRefusedAndAHangUpStopsTheFirstCleanly) {
    const fs::path dir = Folder("shared");
    const Child first = Spawn({"--headless", "--data-dir", dir.string()}, Folder("stderr") / "err");
    ASSERT_TRUE(WaitForText(dir / "kettlemoor.lock", std::to_string(first.pid)));
    ASSERT_TRUE(WaitForText(dir / "kettlemoor.log", "TODO：获取内存")) << "the start-up sequence ran";

    const Finished second =
        Wait(Spawn({"--headless", "--frames", "5", "--data-dir", dir.string()}, Folder("stderr") / "err"));
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(Has(second.err, "The data folder " + dir.string() +
                                    " is in use by another running Kettlemoor (process " + std::to_string(first.pid) +
                                    ")"))
        << second.err;
    EXPECT_FALSE(fs::exists(dir / "kettlemoor.log.1")) << "the refused game leaves the first one's log alone";

    kill(first.pid, SIGHUP);
    const Finished stopped = Wait(first);
    EXPECT_EQ(stopped.signal, 0) << "a hang-up is handled, not fatal";
    EXPECT_EQ(stopped.exitCode, 0) << stopped.err;
    EXPECT_TRUE(Has(ReadAll(dir / "kettlemoor.log"), "[info] Kettlemoor stopping"));
    EXPECT_FALSE(SaveRows(dir)["energy_localdata"].empty()) << "the saves were committed";
}

TEST_F(StartupFaultsTest, AKilledGameKeepsItsTimedLogAndTheNextRunKeepsItAsThePreviousLog) {
    const fs::path dir = Folder("killed");
    const Child game = Spawn({"--headless", "--data-dir", dir.string()}, Folder("stderr") / "err");
    // Killed while running, as soon as the start-up sequence is in the file (a fixed 0.4 s was too short
    // for a sanitised build on a busy machine); nothing is flushed by an exit.
    ASSERT_TRUE(WaitForText(dir / "kettlemoor.log", "TODO：获取内存")) << "lines are written through while running";
    kill(game.pid, SIGKILL);
    EXPECT_EQ(Wait(game).signal, SIGKILL);

    const std::string log = ReadAll(dir / "kettlemoor.log");
    EXPECT_TRUE(Has(log, "[info] Kettlemoor ")) << "lines are written through, not held for an exit";
    EXPECT_TRUE(Has(log, "[info] TODO：获取内存"));
    static const std::regex timed(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[(info|warning|error)\] .*)");
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(std::regex_match(line, timed)) << line;

    // The killed game's lock went with it; its log is the previous one now.
    const Finished next =
        Wait(Spawn({"--headless", "--frames", "5", "--data-dir", dir.string()}, Folder("stderr") / "err"));
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(ReadAll(dir / "kettlemoor.log.1"), log);
    EXPECT_TRUE(Has(ReadAll(dir / "kettlemoor.log"), "[info] Kettlemoor stopping"));
}

}  // namespace
