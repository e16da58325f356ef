#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// What a key holds. Unreadable: a row the store could not take as a text or an integer (a NULL text,
/// a kind it does not know, an integer out of range); it reads as the fallback, and stays in the file
/// until the key is set or deleted.
enum class PrefsKind { Missing, Text, Int, Unreadable };

/// Where a commit has got to, for a test that watches commits (a kill soak times its kills by them).
enum class CommitPhase { Begun, Written, Done };

/// One SQLite file of string and integer values by key.
///
/// All values are held in memory (loaded at open); writes change memory at once and are written
/// to the file by Commit(), all of a frame's writes in one transaction. A key holds one value of one
/// type: setting it with the other type replaces it, and reading it as the other type (GetString on
/// an integer key, GetInt on a string key) returns the fallback.
class PrefsStore {
    struct Token {
        explicit Token() = default;
    };

public:
    /// Opens (or creates) dir/"prefs.sqlite". A file that cannot be opened or is corrupt is logged with an error,
    /// renamed aside to "prefs.sqlite.corrupt-YYYYMMDD-HHMMSS" (never deleted), and a fresh empty store is used.
    /// A database of another program (tables, but no prefs table) counts as unusable too. A file that
    /// can be read but not written (it, or its folder, is read-only) is read, with a warning, and the
    /// store then lives in memory: nothing of this run is kept. A file that is only busy is left alone.
    /// If no file can be used the store lives in memory only (logged); never returns null.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& dir);
    /// A store that is never written to disk, for tests.
    static std::unique_ptr<PrefsStore> OpenInMemory();

    explicit PrefsStore(Token);
    /// Commits pending writes.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    PrefsKind KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Commits the writes made since the last commit in one transaction. The engine calls it at the end of every frame
    /// and on quit. A failed commit is logged once and retried by every later call; the values stay in memory.
    void Commit();
    bool HasPendingWrites() const;
    /// The file backing the store; empty when it lives in memory only.
    const std::filesystem::path& File() const { return file_; }
    /// True when commits reach a file (false for a read-only file and for a store in memory).
    bool Durable() const { return durable_; }
    /// True when the values were read from a file that cannot be written.
    bool ReadOnly() const { return readOnly_; }
    /// When an opened store's writes stopped reaching the disk: its first failed commit since the
    /// last good one, or, for a store that cannot write at all, its first commit. Empty while
    /// everything written is on disk (and always for OpenInMemory stores, which are meant so).
    std::optional<std::chrono::system_clock::time_point> UnsavedSince() const { return unsavedSince_; }
    /// From now on nothing is written to the file (a start that must not touch the save); values
    /// still change in memory, and held writes do not count as unsaved.
    void HoldWrites() { holdingWrites_ = true; }

    /// Told of every commit's steps: the transaction begun, its rows written (not yet committed),
    /// and committed; `keys` are the keys the commit writes or deletes, `cleared` when it first
    /// empties the table. Test-only; unset in the game, where it costs one test of a null pointer.
    using CommitObserver = void (*)(CommitPhase phase, const PrefsStore& store,
                                    const std::set<std::string, std::less<>>& keys, bool cleared);
    static void SetCommitObserver(CommitObserver observer);

private:
    struct Connection;
    /// monostate: an unreadable row, kept so the game can tell it from a missing key.
    using Value = std::variant<std::string, int, std::monostate>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens target (a file path or ":memory:"), checks it and loads its rows; null with the reason
    /// and SQLite's primary result code on failure.
    static std::unique_ptr<Connection> Connect(const std::string& target, Values& values, std::string& error, int& code,
                                               bool readOnly = false);
    /// Reads the file's rows through a read-only connection (no write is tried); false with why.
    static bool ReadOnlyLoad(const std::filesystem::path& file, Values& values, std::string& error);
    void Set(std::string_view key, Value value);
    bool TryCommit(std::string& error);

    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    Values values_;
    /// Keys changed since the last commit; their current value (or absence) in values_ is what gets written.
    std::set<std::string, std::less<>> dirtyKeys_;
    bool deleteAllPending_ = false;
    bool commitFailing_ = false;
    bool opened_ = false;  // made by Open: meant to be kept on disk
    bool durable_ = false;
    bool readOnly_ = false;
    bool holdingWrites_ = false;
    std::optional<std::chrono::system_clock::time_point> unsavedSince_;
};

/// The game's static front end over the store the engine installs.
class Prefs {
public:
    /// The engine installs its store, and uninstalls it (nullptr) before destroying it.
    /// Without a store every call is a no-op and reads return their fallbacks.
    static void Install(PrefsStore* store);
    static PrefsStore* Current();
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static PrefsKind KindOf(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Commits now instead of at the end of the frame.
    static void Save();
    /// Nothing more reaches the file this run (see PrefsStore::HoldWrites).
    static void HoldWrites();
};

}  // namespace engine
