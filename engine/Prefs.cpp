#include "engine/Prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Values of the kind column.
constexpr int kKindText = 1;
constexpr int kKindInt = 2;

constexpr const char* kFileName = "prefs.sqlite";
constexpr const char* kMemory = ":memory:";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

StatementPtr Prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_finalize(raw);
        return nullptr;
    }
    return StatementPtr(raw);
}

/// Runs a statement once and readies it for the next run; returns the step's result code.
int Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

/// Runs a statement and returns the first column of its first row (empty if no row).
bool QueryText(sqlite3* db, const char* sql, std::string& result, std::string& error) {
    StatementPtr statement = Prepare(db, sql, error);
    if (!statement) return false;
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    result.clear();
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        if (text != nullptr) result.assign(text, static_cast<size_t>(sqlite3_column_bytes(statement.get(), 0)));
    }
    return true;
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The bound text outlives the single step that follows, so SQLite need not copy it.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(const fs::path& path, const char* suffix) { return fs::path(path.string() + suffix); }

/// Renames a broken store file (and its journal files, which belong to it) to
/// "prefs.sqlite.corrupt-YYYYMMDD-HHMMSS", so nothing the player had is ever deleted.
fs::path MoveAside(const fs::path& file, std::string& error) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".corrupt-" + stamp;
    fs::path aside = base;
    for (int n = 2; Exists(aside) || Exists(WithSuffix(aside, "-wal")); ++n) aside = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // A journal left beside a fresh file would be replayed into it, so it must go with the old one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = WithSuffix(file, suffix);
        if (!Exists(journal)) continue;
        fs::rename(journal, WithSuffix(aside, suffix), ec);
        if (ec) {
            error = "moved " + aside.filename().string() + " but not its " + suffix + " file: " + ec.message();
            return {};
        }
    }
    return aside;
}

/// Reads every row of the prefs table into values; a table of the wrong shape fails.
template <typename ValueMap>
bool LoadRows(sqlite3* db, const std::string& target, ValueMap& values, std::string& error) {
    StatementPtr select = Prepare(db, "SELECT key, kind, text, num FROM prefs", error);
    if (!select) return false;
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(select.get(), 0) == SQLITE_NULL) continue;
        std::string key = ColumnString(select.get(), 0);
        const int kind = sqlite3_column_int(select.get(), 1);
        const sqlite3_int64 num = sqlite3_column_int64(select.get(), 3);
        const bool hasText = sqlite3_column_type(select.get(), 2) != SQLITE_NULL;
        const bool hasNum = sqlite3_column_type(select.get(), 3) != SQLITE_NULL;
        if (kind == kKindText && hasText) {
            values.insert_or_assign(std::move(key), ColumnString(select.get(), 2));
        } else if (kind == kKindInt && hasNum && num >= INT_MIN && num <= INT_MAX) {
            values.insert_or_assign(std::move(key), static_cast<int>(num));
        } else {
            // Kept as present, so a reader can tell a damaged row from a missing one.
            Log::Warning("Prefs: unreadable value of key '" + key + "' in " + target);
            values.insert_or_assign(std::move(key), std::monostate{});
        }
    }
    if (step != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

/// Whether a failure to open means the file itself is bad (so it is moved aside) rather than
/// busy, unwritable or out of space (so it is left alone for a later run).
bool IsDamaged(int code) {
    switch (code) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a database, but not one of ours (wrong schema)
            return true;
        default:
            return false;
    }
}

/// Whether this process may change the file and make its journal beside it.
bool CanWrite(const fs::path& file) {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return ::access(file.c_str(), W_OK) == 0 && ::access(dir.c_str(), W_OK) == 0;
}

/// A "file:" URI for path, escaped so that no character in it reads as part of the query.
std::string FileUri(const fs::path& path, const char* query) {
    std::string uri = "file:";
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    for (const char ch : (ec ? path : absolute).string()) {
        if (ch == '%' || ch == '?' || ch == '#') {
            static const char* digits = "0123456789abcdef";
            uri += '%';
            uri += digits[(static_cast<unsigned char>(ch) >> 4) & 0xf];
            uri += digits[static_cast<unsigned char>(ch) & 0xf];
        } else {
            uri += ch;
        }
    }
    return uri + "?" + query;
}

PrefsStore::CommitObserver commitObserver = nullptr;

PrefsStore*& InstalledStore() {
    static PrefsStore* store = nullptr;
    return store;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Connection

struct PrefsStore::Connection {
    DbPtr db;  // declared first so the statements are finalised before it closes
    StatementPtr begin, commit, rollback, upsert, remove, removeAll;
};

std::unique_ptr<PrefsStore::Connection> PrefsStore::Connect(const std::string& target, Values& values,
                                                            std::string& error, int& code, bool readOnly) {
    values.clear();
    code = SQLITE_OK;
    sqlite3* raw = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
    auto connection = std::make_unique<Connection>();
    connection->db.reset(raw);
    if (rc != SQLITE_OK) {
        error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        code = rc & 0xff;
        return nullptr;
    }
    sqlite3* db = raw;
    // Short: the engine commits inside the frame, and a failed commit is simply retried next frame.
    sqlite3_busy_timeout(db, 50);
    const auto failed = [&] {
        code = sqlite3_errcode(db) & 0xff;
        values.clear();
        return nullptr;
    };

    // Everything up to the rows is read only, so a file that turns out not to be ours is moved aside
    // exactly as it was. The first read fails on something that is not a database at all.
    std::string check;
    if (!QueryText(db, "PRAGMA quick_check", check, error)) return failed();
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');  // one log line
        error = "integrity check failed: " + check.substr(0, 200);
        code = SQLITE_CORRUPT;
        return nullptr;
    }
    std::string hasTable;
    if (!QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", hasTable, error))
        return failed();
    if (hasTable == "0") {
        // An empty file is ours to fill; a database with other tables belongs to someone else.
        std::string objects;
        if (!QueryText(db, "SELECT count(*) FROM sqlite_schema", objects, error)) return failed();
        if (objects != "0") {
            error = "a database without a prefs table (" + objects + " other schema objects), not a preferences store";
            code = SQLITE_ERROR;
            return nullptr;
        }
    } else if (!LoadRows(db, target, values, error)) {
        return failed();
    }
    if (readOnly) return connection;

    std::string mode;
    if (!QueryText(db, "PRAGMA journal_mode=WAL", mode, error)) return failed();
    if (target != kMemory && mode != "wal")
        Log::Warning("Prefs: " + target + " is in journal mode " + mode + ", not wal");
    // FULL syncs the log on every commit: a committed frame survives a power cut, not only a killed process.
    std::string ignored;
    if (!QueryText(db, "PRAGMA synchronous=FULL", ignored, error)) return failed();
    if (!QueryText(
            db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, text TEXT, num INTEGER)",
            ignored, error))
        return failed();

    struct {
        StatementPtr& slot;
        const char* sql;
    } statements[] = {
        {connection->begin, "BEGIN IMMEDIATE"},
        {connection->commit, "COMMIT"},
        {connection->rollback, "ROLLBACK"},
        {connection->upsert, "INSERT OR REPLACE INTO prefs(key, kind, text, num) VALUES(?1, ?2, ?3, ?4)"},
        {connection->remove, "DELETE FROM prefs WHERE key = ?1"},
        {connection->removeAll, "DELETE FROM prefs"},
    };
    for (auto& [slot, sql] : statements) {
        slot = Prepare(db, sql, error);
        if (!slot) return failed();
    }
    return connection;
}

// ---------------------------------------------------------------------------------------------
// Opening

PrefsStore::PrefsStore(Token) {}

PrefsStore::~PrefsStore() {
    Commit();
    if (InstalledStore() == this) InstalledStore() = nullptr;  // a dangling install would crash the next call
}

bool PrefsStore::ReadOnlyLoad(const fs::path& file, Values& values, std::string& error) {
    int code = SQLITE_OK;
    if (Connect(FileUri(file, "mode=ro"), values, error, code, true)) return true;
    // A read-only folder cannot hold the shared-memory file a WAL database wants even for reading;
    // opened as immutable it is read as it lies.
    std::string immutableError;
    if (Connect(FileUri(file, "immutable=1"), values, immutableError, code, true)) return true;
    error += "; read as immutable: " + immutableError;
    return false;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& dir) {
    auto store = std::make_unique<PrefsStore>(Token{});
    store->opened_ = true;
    const fs::path file = dir / kFileName;
    std::string error;
    int code = SQLITE_OK;
    std::error_code statusError;
    if (fs::is_regular_file(file, statusError) && !CanWrite(file)) {
        // Kept as it is: read it, so a returning player keeps their progress on screen, and write nothing.
        Values loaded;
        if (ReadOnlyLoad(file, loaded, error)) {
            Log::Warning("Prefs: " + file.string() +
                         " can be read but not written; progress made in this run will not be kept");
            store->connection_ = Connect(kMemory, store->values_, error, code);
            store->values_ = std::move(loaded);
            store->file_ = file;
            store->readOnly_ = true;
            return store;
        }
        Log::Error("Prefs: cannot read " + file.string() + ": " + error);
        Log::Error("Prefs: preferences are kept in memory only and will not be saved");
        store->connection_ = Connect(kMemory, store->values_, error, code);
        return store;
    }
    store->connection_ = Connect(file.string(), store->values_, error, code);
    if (!store->connection_) {
        if (Exists(file) && IsDamaged(code)) {
            std::string moveError;
            const fs::path aside = MoveAside(file, moveError);
            if (aside.empty()) {
                Log::Error("Prefs: " + file.string() + " cannot be used (" + error + ") and cannot be moved aside (" +
                           moveError + ")");
            } else {
                Log::Error("Prefs: " + file.string() + " cannot be used (" + error + "); moved it aside to " +
                           aside.filename().string() + " and starting with empty preferences");
                store->connection_ = Connect(file.string(), store->values_, error, code);
                if (!store->connection_) Log::Error("Prefs: cannot create " + file.string() + ": " + error);
            }
        } else {
            Log::Error("Prefs: cannot open " + file.string() + ": " + error);
        }
    }
    if (store->connection_) {
        store->file_ = file;
        store->durable_ = true;
    } else {
        Log::Error("Prefs: preferences are kept in memory only and will not be saved");
        store->connection_ = Connect(kMemory, store->values_, error, code);
    }
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    auto store = std::make_unique<PrefsStore>(Token{});
    std::string error;
    int code = SQLITE_OK;
    store->connection_ = Connect(kMemory, store->values_, error, code);
    if (!store->connection_) Log::Error("Prefs: cannot open an in-memory store: " + error);
    return store;
}

// ---------------------------------------------------------------------------------------------
// Values

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : std::string(fallback);
}

int PrefsStore::GetInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* num = std::get_if<int>(&it->second);
    return num != nullptr ? *num : fallback;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, Value(std::string(value))); }

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, Value(value)); }

void PrefsStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // Games rewrite the same value every frame; that must not cost a transaction.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirtyKeys_.emplace(key);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

PrefsKind PrefsStore::KindOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return PrefsKind::Missing;
    if (std::holds_alternative<std::string>(it->second)) return PrefsKind::Text;
    if (std::holds_alternative<int>(it->second)) return PrefsKind::Int;
    return PrefsKind::Unreadable;
}

void PrefsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirtyKeys_.emplace(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    deleteAllPending_ = true;
}

bool PrefsStore::HasPendingWrites() const { return deleteAllPending_ || !dirtyKeys_.empty(); }

// ---------------------------------------------------------------------------------------------
// Committing

void PrefsStore::Commit() {
    if (!HasPendingWrites() || holdingWrites_) return;
    std::string error;
    if (!connection_ || TryCommit(error)) {
        dirtyKeys_.clear();
        deleteAllPending_ = false;
        if (commitFailing_) Log::Info("Prefs: saving preferences works again");
        commitFailing_ = false;
        if (durable_) {
            unsavedSince_.reset();  // everything pending got written after all
        } else if (opened_ && !unsavedSince_) {
            unsavedSince_ = std::chrono::system_clock::now();
        }
        return;
    }
    // Logged once per failing stretch: the engine commits every frame. The writes stay pending.
    if (!commitFailing_)
        Log::Error("Prefs: cannot save preferences to " + (file_.empty() ? std::string(kMemory) : file_.string()) +
                   ": " + error + "; will retry");
    commitFailing_ = true;
    if (!unsavedSince_) unsavedSince_ = std::chrono::system_clock::now();
}

bool PrefsStore::TryCommit(std::string& error) {
    Connection& c = *connection_;
    sqlite3* db = c.db.get();
    const auto fail = [&] {
        error = sqlite3_errmsg(db);
        if (sqlite3_get_autocommit(db) == 0) Run(c.rollback.get());
        return false;
    };

    int rc = Run(c.begin.get());
    if (rc != SQLITE_DONE) return fail();
    if (commitObserver) commitObserver(CommitPhase::Begun, *this, dirtyKeys_, deleteAllPending_);
    if (deleteAllPending_ && (rc = Run(c.removeAll.get())) != SQLITE_DONE) return fail();
    for (const std::string& key : dirtyKeys_) {
        const auto it = values_.find(key);
        if (it == values_.end()) {
            BindText(c.remove.get(), 1, key);
            rc = Run(c.remove.get());
        } else {
            sqlite3_stmt* upsert = c.upsert.get();
            BindText(upsert, 1, key);
            if (const auto* text = std::get_if<std::string>(&it->second)) {
                sqlite3_bind_int(upsert, 2, kKindText);
                BindText(upsert, 3, *text);
                sqlite3_bind_null(upsert, 4);
            } else if (const auto* num = std::get_if<int>(&it->second)) {
                sqlite3_bind_int(upsert, 2, kKindInt);
                sqlite3_bind_null(upsert, 3);
                sqlite3_bind_int(upsert, 4, *num);
            } else {
                continue;  // an unreadable row is only ever read; the file keeps it as it was
            }
            rc = Run(upsert);
        }
        if (rc != SQLITE_DONE) return fail();
    }
    if (commitObserver) commitObserver(CommitPhase::Written, *this, dirtyKeys_, deleteAllPending_);
    rc = Run(c.commit.get());
    if (rc != SQLITE_DONE) return fail();
    if (commitObserver) commitObserver(CommitPhase::Done, *this, dirtyKeys_, deleteAllPending_);
    return true;
}

void PrefsStore::SetCommitObserver(CommitObserver observer) { commitObserver = observer; }

// ---------------------------------------------------------------------------------------------
// Static front end

void Prefs::Install(PrefsStore* store) { InstalledStore() = store; }
PrefsStore* Prefs::Current() { return InstalledStore(); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    PrefsStore* store = InstalledStore();
    return store != nullptr ? store->GetString(key, fallback) : std::string(fallback);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (PrefsStore* store = InstalledStore()) store->SetString(key, value);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    PrefsStore* store = InstalledStore();
    return store != nullptr ? store->GetInt(key, fallback) : fallback;
}

void Prefs::SetInt(std::string_view key, int value) {
    if (PrefsStore* store = InstalledStore()) store->SetInt(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    PrefsStore* store = InstalledStore();
    return store != nullptr && store->HasKey(key);
}

PrefsKind Prefs::KindOf(std::string_view key) {
    PrefsStore* store = InstalledStore();
    return store != nullptr ? store->KindOf(key) : PrefsKind::Missing;
}

void Prefs::DeleteKey(std::string_view key) {
    if (PrefsStore* store = InstalledStore()) store->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (PrefsStore* store = InstalledStore()) store->DeleteAll();
}

void Prefs::Save() {
    if (PrefsStore* store = InstalledStore()) store->Commit();
}

void Prefs::HoldWrites() {
    if (PrefsStore* store = InstalledStore()) store->HoldWrites();
}

}  // namespace engine
