#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// What a key holds. Unreadable: a row the store could not take as a text or an integer (a NULL text,
/// a kind it does not know, an integer out of range); it reads as the fallback, and stays in the file
/// until the key is set or deleted.
enum class PrefsKind { Missing, Text, Int, Unreadable };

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
    /// A file that is only busy or unwritable is left alone. If no file can be used the store lives in
    /// memory only (logged); never returns null.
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

private:
    struct Connection;
    /// monostate: an unreadable row, kept so the game can tell it from a missing key.
    using Value = std::variant<std::string, int, std::monostate>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens target (a file path or ":memory:"), checks it and loads its rows; null with the reason
    /// and SQLite's primary result code on failure.
    static std::unique_ptr<Connection> Connect(const std::string& target, Values& values, std::string& error,
                                               int& code);
    void Set(std::string_view key, Value value);
    bool TryCommit(std::string& error);

    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    Values values_;
    /// Keys changed since the last commit; their current value (or absence) in values_ is what gets written.
    std::set<std::string, std::less<>> dirtyKeys_;
    bool deleteAllPending_ = false;
    bool commitFailing_ = false;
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
};

}  // namespace engine
