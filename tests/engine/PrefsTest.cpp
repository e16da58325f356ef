/*
 * Checks a key-value preference store kept in an SQLite file, the static calls that forward to it,
 * and the choosing and locking of the data folder. A typical disk test opens a store in the
 * fixture's own temporary folder, closes it by leaving a scope, and opens the folder again to see
 * what reached the file. Failures are provoked from outside, with damaged files, a second SQLite
 * connection holding the lock, or a killed child process, and are then read back through a log
 * capture. The installed store, the commit observer and the environment are shared by the whole
 * process, so tests that change them put them back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A unique folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process, where a test may hold two at once. Process ids get reused, so
    // remains of an earlier run under the same name are cleared first.
    TempDir() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("kettlemoor-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would name the same folder, and whichever object died first would delete it under the
    // other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::string ReadAll(const fs::path& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file, so callers
    // check existence where the difference matters.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller opens it by other means. NUL bytes are written too, since the string
    // carries its length.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Files in dir that the store moved aside.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    // The whole name has to match: eight digits, a dash, six digits and nothing after them.
    static const std::regex name(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6})");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    return found;
}

// The folder is a member, so it outlives the locals of the test body: stores declared there are
// closed before their folder is removed.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }
    TempDir dir_;
};

// ---------------------------------------------------------------------------------------------
// Values in memory

TEST_F(PrefsTest, SetGetHasDeleteAndTypeMismatch) {
    auto store = PrefsStore::OpenInMemory();
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_EQ(store->GetString("name", "guest"), "guest");
    EXPECT_EQ(store->GetInt("coins", 7), 7);

    store->SetString("name", "小林");
    store->SetInt("coins", -250);
    EXPECT_TRUE(store->HasKey("name"));
    EXPECT_EQ(store->GetString("name"), "小林");
    EXPECT_EQ(store->GetInt("coins"), -250);

    // Reading a key as the other type gives the fallback, not a conversion.
    EXPECT_EQ(store->GetInt("name", 3), 3);
    // The fallback comes back even though the key exists, so a getter's fallback does not prove
    // that a key is missing; HasKey does.
    EXPECT_EQ(store->GetString("coins", "none"), "none");
    // Setting with the other type replaces the value and its type.
    store->SetInt("name", 5);
    EXPECT_EQ(store->GetInt("name"), 5);
    EXPECT_EQ(store->GetString("name", "x"), "x");

    store->DeleteKey("name");
    // Deleting a key that was never set is allowed and has no effect.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_TRUE(store->HasKey("coins"));

    // An empty string is a value like any other: the key is present and the fallback is not used.
    store->SetString("empty", "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "fallback"), "");

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_FALSE(store->HasKey("empty"));
}

// Pending means that memory differs from what was last committed, not that a setter was called. A
// setter or delete that changes nothing must leave the flag down, or each such call would cost a
// write to disk.
TEST_F(PrefsTest, PendingWritesTrackChangesOnly) {
    auto store = PrefsStore::OpenInMemory();
    EXPECT_FALSE(store->HasPendingWrites());
    store->SetInt("level", 4);
    EXPECT_TRUE(store->HasPendingWrites());
    store->Commit();
    EXPECT_FALSE(store->HasPendingWrites());
    store->SetInt("level", 4);  // same value again
    store->DeleteKey("absent");
    EXPECT_FALSE(store->HasPendingWrites());
    // The committed level is still in the store, so clearing it is a real change.
    store->DeleteAll();
    EXPECT_TRUE(store->HasPendingWrites());
}

// ---------------------------------------------------------------------------------------------
// On disk

TEST_F(PrefsTest, CommittedValuesSurviveReopen) {
    // The quotes and the semicolon would break or alter a statement that had the key pasted into
    // its text, so this key comes back intact only if it is handled as data.
    const std::string awkwardKey = "it's\"; DROP TABLE prefs; --";
    // The length is given because the constructor taking a bare literal would stop at the NUL and
    // keep just "a".
    const std::string binaryValue("a\0b", 3);
    {
        auto store = PrefsStore::Open(dir_.Path());
        EXPECT_EQ(store->File(), dir_.Path() / "prefs.sqlite");
        store->SetString("gone", "soon");
        // Committing here puts "gone" into the file, so the later delete has to remove a stored
        // row and not merely cancel a pending write.
        store->Commit();
        store->SetString("name", "小林");
        store->SetString(awkwardKey, "still a key");
        store->SetString("bytes", binaryValue);
        store->SetString("empty", "");
        // The two ends of the int range show that nothing is narrowed or rejected on the way to
        // the file and back.
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->DeleteKey("gone");
        store->Commit();
    }
    auto store = PrefsStore::Open(dir_.Path());
    EXPECT_EQ(store->GetString("name"), "小林");
    EXPECT_EQ(store->GetString(awkwardKey), "still a key");
    EXPECT_EQ(store->GetString("bytes"), binaryValue);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetString("max", "not a string"), "not a string");  // types survive too
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(PrefsTest, RowsHoldingNoValueStayPresentAsUnreadable) {
    { PrefsStore::Open(dir_.Path()); }  // creates the table
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_.Path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // The columns are key, kind, text and integer, with kind 1 for text and 2 for int. Each of the
    // first four rows fails differently: no text, no integer, an unknown kind 7, and 4294967296,
    // which is 2 to the power 32 and would turn into 0 if cut to 32 bits.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('null text', 1, NULL, NULL), ('null int', 2, NULL, NULL),"
                           " ('no kind', 7, 'x', 3), ('too big', 2, NULL, 4294967296), ('fine', 2, NULL, 5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // Capturing starts before the store is opened, so a warning counts whether it is logged while
    // loading or while reading.
    LogCapture capture;
    {
        auto store = PrefsStore::Open(dir_.Path());
        for (const char* key : {"null text", "null int", "no kind", "too big"}) {
            EXPECT_EQ(store->KindOf(key), PrefsKind::Unreadable) << key;
            EXPECT_TRUE(store->HasKey(key)) << key;
            EXPECT_EQ(store->GetString(key, "fallback"), "fallback") << key;
            EXPECT_EQ(store->GetInt(key, -7), -7) << key;
            EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Warning, std::string("unreadable value of key '") + key))
                << key;
        }
        EXPECT_EQ(store->KindOf("fine"), PrefsKind::Int);
        EXPECT_EQ(store->KindOf("absent"), PrefsKind::Missing);
        // A new value replaces an unreadable one. The commit that saves it must leave the other
        // unreadable rows alone, which the last check of this test confirms for "null text".
        store->SetString("null int", "now a text");
        store->SetInt("other", 1);
        store->Commit();
    }
    auto store = PrefsStore::Open(dir_.Path());
    EXPECT_EQ(store->GetString("null int"), "now a text");
    EXPECT_EQ(store->KindOf("null text"), PrefsKind::Unreadable) << "left in the file as it was";
}

TEST_F(PrefsTest, DestructorCommitsAndDeleteAllPersists) {
    {
        auto store = PrefsStore::Open(dir_.Path());
        store->SetInt("a", 1);
        store->SetInt("b", 2);
    }  // no Commit: the destructor writes them
    {
        auto store = PrefsStore::Open(dir_.Path());
        EXPECT_EQ(store->GetInt("a"), 1);
        // The clearing and the new value go into one commit. The clearing has to be applied first,
        // or "c" would be wiped together with "a" and "b".
        store->DeleteAll();
        store->SetInt("c", 3);
        store->Commit();
    }
    auto store = PrefsStore::Open(dir_.Path());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(PrefsTest, KilledProcessKeepsExactlyTheCommittedValues) {
    // The child opens its store after the fork, and the parent opens one after the child is dead,
    // because an SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log::SetEcho(false);
        auto store = PrefsStore::Open(dir_.Path());
        store->SetString("committed", "yes");
        store->SetInt("coins", 100);
        store->Commit();
        // These three changes are left pending: a new key, a changed value and a delete. None of
        // them may show up after the kill.
        store->SetString("uncommitted", "lost");
        store->SetInt("coins", 999);
        store->DeleteKey("committed");
        // SIGKILL cannot be caught, so no destructor runs. An ordinary exit from this scope would
        // commit the pending changes and defeat the test.
        raise(SIGKILL);
        _exit(1);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have died by this very signal; an early crash or exit would make the checks
    // below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    LogCapture capture;
    auto store = PrefsStore::Open(dir_.Path());
    // A file whose last user was killed must open as a normal store and not be taken for a broken
    // one.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(store->GetString("committed"), "yes");
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_FALSE(store->HasKey("uncommitted"));
}

// ---------------------------------------------------------------------------------------------
// Broken files

/// Leaves a real store file with enough rows to span many pages, then closes it.
void WriteRealStore(const fs::path& dir) {
    auto store = PrefsStore::Open(dir);
    // 300 values of 200 bytes make 60000 bytes, more than 14 blocks of 4096, so the damage done
    // later to blocks 3 to 6 falls inside the file.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    store->Commit();
}

// One way to spoil a store: the name labels failures, and the function prepares the folder. A
// plain function pointer is enough because the lambdas capture nothing.
struct BrokenFile {
    const char* name;
    void (*make)(const fs::path& dir);
};

// The cases range from bytes that are no database at all to sound databases with a different
// layout. The truncated header has 18 bytes: 16 of signature including its NUL, the \x10, and the
// literal's own terminator.
const BrokenFile kBrokenFiles[] = {
    {"garbage bytes",
     [](const fs::path& dir) { WriteAll(dir / "prefs.sqlite", std::string(5000, '\x5a') + "not a database"); }},
    {"truncated header",
     [](const fs::path& dir) { WriteAll(dir / "prefs.sqlite", std::string("SQLite format 3\0\x10", 18)); }},
    {"damaged pages",
     [](const fs::path& dir) {
         WriteRealStore(dir);
         // Opening for both input and output keeps the existing contents; output alone would empty
         // the file.
         std::fstream file(dir / "prefs.sqlite", std::ios::in | std::ios::out | std::ios::binary);
         // The junk covers bytes 12288 to 28671. The start of the file stays intact, so it still
         // looks like a database and the damage has to be found further in.
         file.seekp(4096 * 3);
         const std::string junk(4096 * 4, '\xee');
         file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
     }},
    {"a folder in its place", [](const fs::path& dir) { fs::create_directory(dir / "prefs.sqlite"); }},
    {"another program's database",
     [](const fs::path& dir) {
         sqlite3* db = nullptr;
         sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
         // The table has the expected name but a single column, so finding a table called prefs is
         // not enough to accept a file.
         sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x')", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    // Ours would add its table into that database and write into it: it is moved aside untouched instead.
    {"another program's database without a prefs table",
     [](const fs::path& dir) {
         sqlite3* db = nullptr;
         sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3)",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

TEST_F(PrefsTest, BrokenFileIsMovedAsideAndAFreshStoreUsed) {
    for (const BrokenFile& broken : kBrokenFiles) {
        SCOPED_TRACE(broken.name);
        // Each case gets its own folder, so the count of files moved aside is not mixed up with
        // earlier cases.
        TempDir dir;
        broken.make(dir.Path());
        // The folder case has no bytes to compare; for it the test checks just that one entry was
        // moved aside.
        const bool isFile = fs::is_regular_file(dir.Path() / "prefs.sqlite");
        const std::string before = isFile ? ReadAll(dir.Path() / "prefs.sqlite") : "";

        {
            LogCapture capture;
            auto store = PrefsStore::Open(dir.Path());
            EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Error, "prefs.sqlite cannot be used"));
            EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Error, "moved it aside to prefs.sqlite.corrupt-"));
            EXPECT_EQ(store->File(), dir.Path() / "prefs.sqlite");
            // The damaged store did hold "key1", so this shows that the fresh store starts empty
            // and takes nothing over from the old file.
            EXPECT_FALSE(store->HasKey("key1"));
            store->SetInt("fresh", 1);
            store->Commit();
        }

        const auto aside = AsideFiles(dir.Path());
        // This stops the test before aside[0] is read from an empty list.
        ASSERT_EQ(aside.size(), 1u);
        if (isFile) {
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing kilobytes of binary
            // data.
            EXPECT_TRUE(ReadAll(aside[0]) == before) << "the old file must be kept byte for byte";
        }
        auto reopened = PrefsStore::Open(dir.Path());
        EXPECT_EQ(reopened->GetInt("fresh"), 1);
    }
}

TEST_F(PrefsTest, FailedCommitIsLoggedOnceAndRetried) {
    auto store = PrefsStore::Open(dir_.Path());
    store->SetInt("coins", 5);
    // Another connection holding the write lock makes our commits fail until it lets go.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_.Path() / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take it at the first
    // write, and the store's commit would succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture capture;
    // A change waits to be committed, yet nothing is reported as unsaved: the time is set by a
    // failed commit, not by a pending write.
    EXPECT_FALSE(store->UnsavedSince());
    const auto beforeFailure = std::chrono::system_clock::now();
    store->Commit();
    const auto since = store->UnsavedSince();
    // The value changes between the two failed commits. The commit that finally succeeds must
    // write 6, the latest value, not the 5 of the first attempt.
    store->SetInt("coins", 6);
    store->Commit();
    // Two commits failed but one error is logged, so a lock that lasts does not flood the log.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Error, "cannot save preferences"));
    EXPECT_TRUE(store->HasPendingWrites());
    // Unsaved since the first failure, not the latest one.
    ASSERT_TRUE(since);
    EXPECT_GE(*since, beforeFailure);
    EXPECT_EQ(store->UnsavedSince(), since);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->Commit();
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_FALSE(store->UnsavedSince()) << "everything pending reached the disk after all";
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Prefs: saving preferences works again"));
    // The store is closed before the file is opened again, so the 6 is read from disk.
    store.reset();
    EXPECT_EQ(PrefsStore::Open(dir_.Path())->GetInt("coins"), 6);
}

// What a commit observer is told: each commit's steps with its keys, and nothing done for a commit
// that fails (a busy file), so a watcher never counts a write that did not land.
TEST_F(PrefsTest, CommitObserverSeesEachStepOfACommitAndNoDoneForAFailedOne) {
    // Static storage lets the observer reach the list without a capture. It also keeps its
    // contents if the test is repeated in one process, hence the clear.
    static std::vector<std::string> seen;
    seen.clear();
    PrefsStore::SetCommitObserver([](CommitPhase phase, const PrefsStore&,
                                     const std::set<std::string, std::less<>>& keys, bool cleared) {
        std::string text = phase == CommitPhase::Begun ? "begun" : phase == CommitPhase::Written ? "written" : "done";
        // The set is ordered, so the keys come out alphabetically whatever order they were set in:
        // "begun coins name".
        for (const std::string& key : keys) text += " " + key;
        seen.push_back(text + (cleared ? " cleared" : ""));
    });
    auto store = PrefsStore::Open(dir_.Path());
    store->SetInt("coins", 5);
    store->SetString("name", "x");
    store->Commit();
    store->Commit();  // nothing pending: no commit
    EXPECT_EQ(seen, (std::vector<std::string>{"begun coins name", "written coins name", "done coins name"}));

    seen.clear();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_.Path() / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->DeleteKey("name");
    store->Commit();
    // The delete of "name" stays pending, so the next successful commit has to include it.
    EXPECT_TRUE(seen.empty()) << "the transaction never began";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Clearing takes in the pending delete: the next commit reports the cleared flag and the key
    // set afterwards, and "name" is no longer listed.
    store->DeleteAll();
    store->SetInt("coins", 1);
    store->Commit();
    EXPECT_EQ(seen, (std::vector<std::string>{"begun coins cleared", "written coins cleared", "done coins cleared"}));
    // The observer belongs to the class, not to this store, so without this it would be called for
    // commits in later tests.
    PrefsStore::SetCommitObserver(nullptr);
}

TEST_F(PrefsTest, HeldWritesNeverReachTheFileAndAreNotCountedAsLost) {
    {
        auto store = PrefsStore::Open(dir_.Path());
        store->SetInt("kept", 1);
        store->Commit();
        // From here on changes stay in memory: reads see them, but neither Commit nor the
        // destructor writes them. The value committed earlier stays in the file.
        store->HoldWrites();
        store->SetInt("kept", 2);
        store->SetInt("new", 3);
        store->Commit();
        EXPECT_EQ(store->GetInt("kept"), 2);
        // Writes held back on purpose are not a failure, so no unsaved time is set.
        EXPECT_FALSE(store->UnsavedSince());
    }
    auto reopened = PrefsStore::Open(dir_.Path());
    EXPECT_EQ(reopened->GetInt("kept"), 1);
    EXPECT_FALSE(reopened->HasKey("new"));
}

TEST_F(PrefsTest, SecondBreakInTheSameSecondGetsItsOwnAsideName) {
    for (int i = 0; i < 2; ++i) {
        WriteAll(dir_.Path() / "prefs.sqlite", "garbage " + std::to_string(i));
        // The returned store is destroyed at the end of the statement, so the file is closed
        // before the next round overwrites it with garbage.
        PrefsStore::Open(dir_.Path());
    }
    // Counted by prefix and not with AsideFiles, whose exact pattern would miss a name with
    // something added after the digits.
    size_t asideCount = 0;
    for (const auto& entry : fs::directory_iterator(dir_.Path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) ++asideCount;
    EXPECT_EQ(asideCount, 2u);
}

TEST_F(PrefsTest, UnusableFolderFallsBackToMemory) {
    // A regular file stands where the folder should be, so no store file can be created inside it.
    WriteAll(dir_.Path() / "not-a-folder", "x");
    LogCapture capture;
    auto store = PrefsStore::Open(dir_.Path() / "not-a-folder");
    EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Error, "kept in memory only"));
    EXPECT_TRUE(store->File().empty());
    EXPECT_FALSE(store->Durable());
    store->SetString("k", "v");
    store->Commit();
    EXPECT_EQ(store->GetString("k"), "v");
    // A store that was meant for disk reports its changes as unsaved even after Commit, whereas
    // one opened in memory by choice, checked below, has nothing to lose.
    EXPECT_TRUE(store->UnsavedSince()) << "an opened store that cannot write loses what it is given";
    EXPECT_EQ(ReadAll(dir_.Path() / "not-a-folder"), "x");
    EXPECT_FALSE(PrefsStore::OpenInMemory()->UnsavedSince());
}

// ---------------------------------------------------------------------------------------------
// Static front end

TEST_F(PrefsTest, FrontEndForwardsToTheInstalledStore) {
    // Starts from a known state, since the installed store is shared by the whole process. With
    // none installed, getters return their fallback and the other calls do nothing.
    Prefs::Install(nullptr);
    Prefs::SetString("k", "v");  // no store: quietly nothing
    EXPECT_EQ(Prefs::GetString("k", "fb"), "fb");
    EXPECT_EQ(Prefs::GetInt("n", 9), 9);
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::DeleteKey("k");
    Prefs::DeleteAll();
    Prefs::Save();

    {
        auto store = PrefsStore::Open(dir_.Path());
        // Install is given a bare pointer; the test keeps ownership.
        Prefs::Install(store.get());
        EXPECT_EQ(Prefs::Current(), store.get());
        Prefs::SetString("k", "v");
        Prefs::SetInt("n", 4);
        Prefs::SetInt("gone", 1);
        Prefs::DeleteKey("gone");
        EXPECT_EQ(Prefs::GetString("k"), "v");
        EXPECT_EQ(Prefs::GetInt("n"), 4);
        EXPECT_FALSE(Prefs::HasKey("gone"));
        Prefs::Save();
        EXPECT_FALSE(store->HasPendingWrites());
    }
    EXPECT_EQ(Prefs::Current(), nullptr);  // a destroyed store uninstalls itself

    // A new store on the same folder shows that Save wrote through to the file.
    auto store = PrefsStore::Open(dir_.Path());
    Prefs::Install(store.get());
    EXPECT_EQ(Prefs::GetInt("n"), 4);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::Install(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Data folder

class DataFolderTest : public PrefsTest {
protected:
    /// Sets or clears (nullptr) an environment variable for the test's length.
    void SetEnv(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied at once because setenv may invalidate the pointer from getenv.
        // The flag tells a variable that was unset from one that was empty.
        saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    void TearDown() override {
        // Undone newest first, so a variable set several times ends at its original value. With
        // XDG_DATA_HOME set to a path, then cleared, then set again, the oldest-first order would
        // finish by leaving it unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had) {
                setenv(it->name.c_str(), it->value.c_str(), 1);
            } else {
                unsetenv(it->name.c_str());
            }
        }
        PrefsTest::TearDown();
    }

private:
    struct Saved {
        std::string name;
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

TEST_F(DataFolderTest, OverrideThenXdgThenHome) {
    const fs::path root = dir_.Path();
    SetEnv("XDG_DATA_HOME", (root / "xdg").c_str());
    SetEnv("HOME", (root / "home").c_str());

    // An explicit folder wins over both variables, is used as given with no "kettlemoor" added,
    // and is created along with its missing parents.
    EXPECT_EQ(ResolveDataFolder((root / "given" / "deep").string()), root / "given" / "deep");
    EXPECT_TRUE(fs::is_directory(root / "given" / "deep"));
    EXPECT_EQ(ResolveDataFolder(""), root / "xdg" / "kettlemoor");
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "kettlemoor"));

    SetEnv("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ResolveDataFolder(""), root / "home" / ".local" / "share" / "kettlemoor");
    // A relative XDG_DATA_HOME counts as not set, so the result does not depend on the current
    // directory.
    SetEnv("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(ResolveDataFolder(""), root / "home" / ".local" / "share" / "kettlemoor");
    EXPECT_TRUE(fs::is_directory(root / "home" / ".local" / "share" / "kettlemoor"));
}

TEST_F(DataFolderTest, UncreatableFolderIsEmptyWithAnError) {
    // A folder cannot be created below a regular file, which makes the failure certain even for a
    // privileged user.
    WriteAll(dir_.Path() / "file", "x");
    LogCapture capture;
    EXPECT_TRUE(ResolveDataFolder((dir_.Path() / "file" / "sub").string()).empty());
    EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Error, "cannot create"));

    SetEnv("XDG_DATA_HOME", nullptr);
    SetEnv("HOME", nullptr);
    EXPECT_TRUE(ResolveDataFolder("").empty());
    // One error for the folder that could not be created and one for having neither an override
    // nor a variable to go by.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(DataFolderTest, OneHolderAtATimeAndTheLockGoesWithIt) {
    auto first = std::make_unique<DataFolderLock>(dir_.Path());
    ASSERT_EQ(first->state(), DataFolderLock::State::Held);
    {
        // A second open of the lock file conflicts even inside one process, as another process would.
        DataFolderLock second(dir_.Path());
        EXPECT_EQ(second.state(), DataFolderLock::State::InUse);
        EXPECT_EQ(second.holderPid(), static_cast<long>(getpid()));
    }
    first.reset();
    // The temporary lock is released at the end of the statement, so the child below finds the
    // folder free.
    EXPECT_EQ(DataFolderLock(dir_.Path()).state(), DataFolderLock::State::Held);

    // A holder that dies without any clean-up (kill -9) lets go all the same.
    int ready[2];
    // The pipe lets the child report that it has tried the lock; without it the parent might look
    // before the child holds anything.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock held(dir_.Path());
        const char state = held.state() == DataFolderLock::State::Held ? 'h' : 'x';
        if (write(ready[1], &state, 1) != 1) _exit(3);
        // Keeps the child alive, and with it the lock, until the parent kills it.
        pause();
        _exit(0);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(state, 'h');
    EXPECT_EQ(DataFolderLock(dir_.Path()).state(), DataFolderLock::State::InUse);
    kill(child, SIGKILL);
    // Waiting for the child's end matters: kill returns before the process is gone, and the lock
    // might still be held at the next check.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(DataFolderLock(dir_.Path()).state(), DataFolderLock::State::Held);

    // A folder that does not exist gives a third state, distinct from a lock that someone else
    // holds.
    EXPECT_EQ(DataFolderLock(dir_.Path() / "missing").state(), DataFolderLock::State::Unlocked);
}

}  // namespace
}  // namespace engine
