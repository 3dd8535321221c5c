/*
 * Keeps preferences in one SQLite table, through statements prepared at opening and reused for
 * every call. A file that opens well gets a backup writer; a damaged one is moved aside and
 * replaced by its backup or by an empty store; one that fails for another reason is left alone and
 * the run plays from memory. Each read or write binds its values, steps the statement and resets
 * it. The db pointer is null when even a database in memory failed to open, so the operations test
 * it first.
 */
#include "engine/store/SqlitePrefStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>

#include "engine/store/DateTime.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The stored type of a value. Floats are kept as their bit pattern: SQLite turns NaN into NULL and
// may store a whole REAL as an integer, so -0.0 and NaN payloads would not come back.
enum Kind { IntKind = 0, FloatKind = 1, StringKind = 2 };

// The value column has no declared type, so SQLite keeps each value as it was bound: the text "12"
// stays text. Read relies on this when it checks the column's type against kind.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Runs a prepared statement once and makes it ready for the next use, whatever happens.
class Step {
public:
    explicit Step(sqlite3_stmt* statement) : statement(statement) {}
    // Without the reset, a select left at its first row would keep its read open. A reset does not
    // clear the bound values, so callers bind every parameter again before the next step.
    ~Step() { sqlite3_reset(statement); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    int operator()() { return sqlite3_step(statement); }

private:
    sqlite3_stmt* statement;
};

// Keys are always bound, never put into SQL text.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLite takes the length as an int, so the size is capped before the cast and cannot turn
    // negative.
    const int size = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    // A null pointer would bind NULL, which the key column refuses, so a view without data binds
    // an empty text. SQLITE_STATIC makes no copy: the text must stay alive until the statement has
    // been stepped.
    sqlite3_bind_text(statement, index, text.data() ? text.data() : "", size, SQLITE_STATIC);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    // Appends to the file name itself, where / would add a path component: "a.db" becomes
    // "a.db.backup".
    result += suffix;
    return result;
}

// SQLite derives these names from the database's own. The first holds commits not yet copied into
// the main file, so it belongs with that file wherever it goes.
constexpr const char* JournalSuffixes[] = {"-wal", "-shm"};

// A file-name-safe stamp of the current time: "2026-12-26T05-18-45.123456Z".
std::string FileStamp() {
    std::string stamp = DateTime::FromSystemTime(std::chrono::system_clock::now()).ToString();
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    return stamp;
}

// Moves the file and its journal files to "<file>.corrupt-<time>" so the journal of a damaged file
// is never replayed over the restored backup.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const fs::path moved = WithSuffix(file, ".corrupt-" + FileStamp());
    std::error_code code;
    fs::rename(file, moved, code);
    for (const char* suffix : JournalSuffixes) {
        // Tested before exists, which clears the code when it succeeds and would hide a failed
        // rename. A journal that is not there is no error: exists answers false with the code
        // clear.
        if (code) break;
        const fs::path journal = WithSuffix(file, suffix);
        if (fs::exists(journal, code)) fs::rename(journal, WithSuffix(moved, suffix), code);
    }
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    return moved;
}

void RemoveWithJournals(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const char* suffix : JournalSuffixes) fs::remove(WithSuffix(file, suffix), ignored);
}

}  // namespace

// Why a file did not open. Only damage moves it aside: a locked file or a full disk is the
// player's good data, left as it is.
struct OpenFailure {
    std::string reason;
    bool damaged = false;
};

struct SqlitePrefStore::Database {
    // Set by sqlite3_open_v2 even when opening fails, so an early return from Open still closes it
    // through the destructor.
    sqlite3* handle = nullptr;
    Statement upsert, select, keys, erase, eraseAll, begin, commit, rollback, fullSync, normalSync, checkpoint;

    // close_v2 waits for the statements, which are finalised after this body.
    ~Database() { sqlite3_close_v2(handle); }

    // An empty file name opens a database in memory. Null, with the failure, when the file is
    // unusable. Without `tableRequired` a missing preference table is made.
    static std::unique_ptr<Database> Open(const fs::path& file, bool tableRequired, OpenFailure& failure) {
        auto db = std::make_unique<Database>();
        const std::string name = file.empty() ? ":memory:" : file.string();
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const int opened = sqlite3_open_v2(name.c_str(), &db->handle, flags, nullptr);
        std::string& reason = failure.reason;
        if (opened != SQLITE_OK) {
            // There is no handle to ask when SQLite could not allocate one; the text then comes
            // from the result code.
            reason = db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(opened);
            return nullptr;
        }
        // SQLite falls back to reading a file it may not write: every later write would fail.
        if (sqlite3_db_readonly(db->handle, "main") == 1) {
            reason = "the file is read-only";
            return nullptr;
        }
        // Opening does not read the file's content, so a file that is no database gets this far.
        // The check is the first statement to read it.
        if (!db->QuickCheck(failure)) {
            // A check that ran and reported bad pages leaves no error code behind, so the flag
            // QuickCheck set must be kept. The code tells of damage only when the check itself
            // could not run.
            failure.damaged = failure.damaged || IsDamage(sqlite3_errcode(db->handle));
            return nullptr;
        }
        // Must come before Schema runs: that would make the missing table, and a file that lost
        // its data would pass for a new one.
        if (tableRequired && !db->HasTable(failure)) return nullptr;
        // The order matters: the statements cannot be prepared before the table exists. The chain
        // stops at the first failure, so reason and the error code below both belong to that step.
        // A database in memory keeps its own journal mode without raising an error.
        if (db->Exec("PRAGMA journal_mode=WAL", reason) && db->Exec("PRAGMA synchronous=NORMAL", reason) &&
            db->Exec(Schema, reason) && db->PrepareAll(reason)) {
            return db;
        }
        failure.damaged = IsDamage(sqlite3_errcode(db->handle));
        return nullptr;
    }

    // The low byte holds the primary code and the higher bits a detail: 267, a form of
    // SQLITE_CORRUPT, gives 267 & 0xff = 11, which is SQLITE_CORRUPT. A busy or full result
    // matches neither code.
    static bool IsDamage(int code) { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }

    bool HasTable(OpenFailure& failure) {
        Statement table;
        if (!Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", table, failure.reason)) {
            return false;
        }
        Step step(table.get());
        if (step() == SQLITE_ROW) return true;
        // SQLite itself sees no damage here: a file of zero bytes is a valid empty database and
        // passes the quick check. Setting the flag is what sends such a file to Recover.
        failure = {"it holds no preference table", true};
        return false;
    }

    // A failed count answers 0, which Recover treats like a backup without keys and turns down.
    std::int64_t CountKeys() {
        Statement count;
        std::string ignored;
        if (!Prepare("SELECT count(*) FROM prefs", count, ignored)) return 0;
        Step step(count.get());
        return step() == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
    }

    std::string Error() const { return sqlite3_errmsg(handle); }

    bool Exec(const char* sql, std::string& reason) {
        if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        reason = Error();
        return false;
    }

    bool QuickCheck(OpenFailure& failure) {
        Statement check;
        if (!Prepare("PRAGMA quick_check", check, failure.reason)) return false;
        Step step(check.get());
        if (step() != SQLITE_ROW) {
            failure.reason = Error();
            return false;
        }
        // A sound database gives the single row "ok". Otherwise the rows describe problems, and
        // the first is enough for the reason.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        const std::string verdict = text ? text : "";
        if (verdict == "ok") return true;
        failure = {"integrity check: " + verdict, true};
        return false;
    }

    bool Prepare(const char* sql, Statement& statement, std::string& reason) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK) {
            reason = Error();
            return false;
        }
        // The wrapper takes ownership only after success; on failure it keeps what it held.
        statement.reset(prepared);
        return true;
    }

    // ORDER BY key compares bytes, which gives Keys its promised order. BEGIN IMMEDIATE takes the
    // write lock at once, so a lock held by another program shows at the start and not at the
    // first write.
    bool PrepareAll(std::string& reason) {
        return Prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       upsert, reason) &&
               Prepare("SELECT kind, value FROM prefs WHERE key = ?1", select, reason) &&
               Prepare("SELECT key FROM prefs ORDER BY key", keys, reason) &&
               Prepare("DELETE FROM prefs WHERE key = ?1", erase, reason) &&
               Prepare("DELETE FROM prefs", eraseAll, reason) && Prepare("BEGIN IMMEDIATE", begin, reason) &&
               Prepare("COMMIT", commit, reason) && Prepare("ROLLBACK", rollback, reason) &&
               Prepare("PRAGMA synchronous=FULL", fullSync, reason) &&
               Prepare("PRAGMA synchronous=NORMAL", normalSync, reason) &&
               Prepare("PRAGMA wal_checkpoint(PASSIVE)", checkpoint, reason);
    }

    // Steps a statement that returns no rows; logs and answers false on failure.
    bool Run(sqlite3_stmt* statement, std::string_view action) {
        // The message is read while step is still alive, before the reset. A row counts as failure
        // too, so statements that answer with rows are stepped by hand.
        Step step(statement);
        if (step() == SQLITE_DONE) return true;
        Log::Error("Preference store: " + std::string(action) + " failed (" + Error() + ").");
        return false;
    }
};

SqlitePrefStore::SqlitePrefStore(fs::path file) : file(std::move(file)) { Open(); }

// Defaulted here, where Database is a complete type; its owning pointer could not delete it
// otherwise.
SqlitePrefStore::~SqlitePrefStore() = default;

fs::path SqlitePrefStore::BackupOf(const fs::path& file) { return WithSuffix(file, ".backup"); }

fs::path SqlitePrefStore::UserDataFolder(const std::string& appName) {
    // The app's name serves as both the organisation and the application. The text belongs to SDL,
    // so it is copied into a path and then freed with SDL_free. A null result becomes an empty
    // path, which OpenInFolder turns into a store in memory.
    char* folder = SDL_GetPrefPath(appName.c_str(), appName.c_str());
    if (folder == nullptr) {
        Log::Error(std::string("No user data folder (") + SDL_GetError() + "); preferences are kept in memory only.");
        return {};
    }
    fs::path result(folder);
    SDL_free(folder);
    return result;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenInFolder(const fs::path& folder) {
    if (folder.empty()) return std::make_unique<SqlitePrefStore>(fs::path());
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be created
    fs::create_directories(folder, ignored);
    return std::make_unique<SqlitePrefStore>(folder / FileName);
}

void SqlitePrefStore::Open() {
    OpenFailure failure;
    if (file.empty()) {
        inMemory = true;
        db = Database::Open(file, false, failure);
        return;
    }
    std::error_code code;
    // Asked before opening, because Database::Open creates a missing file and the answer would
    // then always be yes.
    const bool existed = fs::exists(file, code);
    // With a backup at hand, an empty file or one without the table is lost progress, not a new game.
    const bool backupExists = fs::exists(BackupOf(file), code);
    // A zero-byte file with a backup beside it fails here and is recovered; the same file without
    // a backup gets its table made and starts as a new game.
    db = Database::Open(file, existed && backupExists, failure);
    if (db) {
        KeepBackups();
    } else if (!existed) {
        OpenInMemory("Preference store \"" + file.string() + "\" could not be created (" + failure.reason + ")");
    } else if (!failure.damaged) {
        OpenInMemory("Preference store \"" + file.string() + "\" could not be opened for writing (" + failure.reason +
                     ")");
    } else {
        // file_size reports a failure through code, so a size that could not be read is not taken
        // for an empty file.
        const bool empty = fs::file_size(file, code) == 0 && !code;
        Recover(empty ? "the file is empty" : failure.reason);
    }
}

void SqlitePrefStore::Recover(const std::string& reason) {
    const std::string unusable = "Preference store \"" + file.string() + "\" is unusable (" + reason + ")";
    std::string error;
    // The failed open has already closed its handle, which Windows needs before a rename. Moving
    // comes first because the restored copy or the new file takes the same name; if it fails,
    // nothing is written over the player's file.
    const std::optional<fs::path> moved = MoveAside(file, error);
    if (!moved) {
        OpenInMemory(unusable + " and could not be moved aside (" + error + ")");
        return;
    }
    const std::string movedText = unusable + "; moved it to \"" + moved->string() + "\"";

    const fs::path backup = BackupOf(file);
    std::error_code code;
    if (!fs::exists(backup, code)) {
        Log::Error(movedText + " and started empty: there is no backup.");
    } else {
        // Read before the copy: the time the backup was made, not the time it was restored.
        const auto madeAt = fs::last_write_time(backup, code);
        OpenFailure restored;
        if (fs::copy_file(backup, file, fs::copy_options::overwrite_existing, code)) {
            // The table is required, so a backup that lost its own is turned down and not filled
            // with an empty one.
            db = Database::Open(file, true, restored);
        } else {
            restored.reason = code.message();
        }
        const std::int64_t keys = db ? db->CountKeys() : 0;
        if (db && keys == 0) {
            // Closes the file before it is removed below; Windows does not delete a file that
            // SQLite holds open.
            db.reset();
            restored.reason = "it holds no keys";
        }
        const std::string backupText = "the backup \"" + backup.string() + "\"";
        if (db) {
            // The file clock may count from another epoch and in finer ticks than the system
            // clock: to_sys changes the epoch, and the cast fits the ticks to what FromSystemTime
            // takes.
            const auto madeAtSystem = std::chrono::file_clock::to_sys(madeAt);
            const DateTime when = DateTime::FromSystemTime(
                std::chrono::time_point_cast<std::chrono::system_clock::duration>(madeAtSystem));
            Log::Error(movedText + " and restored " + backupText + ": " + std::to_string(keys) + (keys == 1 ? " key" : " keys") + " from " +
                       when.ToString() + ".");
            KeepBackups();
            return;
        }
        // Clears a partial or rejected copy with its journals, so the opening below starts from no
        // file at all.
        RemoveWithJournals(file);
        Log::Error(movedText + " and started empty: " + backupText + " is unusable too (" + restored.reason + ").");
    }
    // Reached with no backup or an unusable one; a good restore has returned above.
    OpenFailure fresh;
    db = Database::Open(file, false, fresh);
    if (db) {
        KeepBackups();
    } else {
        OpenInMemory("Preference store \"" + file.string() + "\" could not be created (" + fresh.reason + ")");
    }
}

void SqlitePrefStore::OpenInMemory(const std::string& why) {
    Log::Error(why + "; preferences are kept in memory only.");
    inMemory = true;
    OpenFailure failure;
    db = Database::Open(fs::path(), false, failure);
    // With db left null the run still goes on: reads answer missing, writes are dropped and
    // commits report false.
    if (!db) Log::Error("Preference store in memory could not be opened (" + failure.reason + ").");
}

void SqlitePrefStore::KeepBackups() {
    // Called only after the file has opened and passed its checks, so a file found damaged is not
    // handed to the writer. A store in memory never gets one, and RefreshBackup and WaitForBackup
    // then do nothing.
    backups = std::make_unique<BackupWriter>(file, BackupOf(file));
    backups->Request();
}

void SqlitePrefStore::RefreshBackup() {
    if (backups) backups->Request();
}

void SqlitePrefStore::WaitForBackup() {
    if (backups) backups->Wait();
}

std::vector<std::string> SqlitePrefStore::Keys() const {
    std::vector<std::string> keys;
    if (!db) return keys;
    Step step(db->keys.get());
    int result;
    while ((result = step()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(db->keys.get(), 0));
        // The length comes from SQLite and not from a terminator, so a key with a zero byte inside
        // comes back whole. The text is copied because the next step invalidates the pointer.
        keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(db->keys.get(), 0)));
    }
    // After an error the keys gathered so far are still returned.
    if (result != SQLITE_DONE) Log::Error("Preference store: listing the keys failed (" + db->Error() + ").");
    return keys;
}

std::optional<PrefValue> SqlitePrefStore::Read(std::string_view key) const {
    if (!db) return std::nullopt;
    sqlite3_stmt* select = db->select.get();
    BindText(select, 1, key);
    Step step(select);
    const int result = step();
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) {
        Log::Error("Preference store: reading \"" + std::string(key) + "\" failed (" + db->Error() + ").");
        return std::nullopt;
    }
    switch (sqlite3_column_int(select, 0)) {
        case IntKind: {
            // Kind and column type must agree: SQLite would convert a text to a number without
            // complaint, giving 0 for "abc". A mismatch leaves the switch for the warning below.
            if (sqlite3_column_type(select, 1) != SQLITE_INTEGER) break;
            const std::int64_t wide = sqlite3_column_int64(select, 1);
            // A stored 3000000000 reads as 2147483647, the nearest int32, where a plain cast would
            // wrap to a negative number.
            const std::int64_t clamped = std::clamp<std::int64_t>(wide, INT32_MIN, INT32_MAX);
            if (clamped != wide) {
                WarnOnce(key, "Preference \"" + std::string(key) + "\" holds " + std::to_string(wide) +
                                  ", beyond a whole number's range; it reads " + std::to_string(clamped) + ".");
            }
            return static_cast<std::int32_t>(clamped);
        }
        case FloatKind:
            if (sqlite3_column_type(select, 1) != SQLITE_INTEGER) break;
            return std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(select, 1)));
        case StringKind: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
        }
        default: break;
    }
    WarnOnce(key, "Preference \"" + std::string(key) + "\" holds a value of no kind the game writes; it reads as missing.");
    // Answering nothing makes the typed getters return their default without a second warning
    // about the kind.
    return std::nullopt;
}

void SqlitePrefStore::Write(std::string_view key, const PrefValue& value) {
    if (!db) return;
    sqlite3_stmt* upsert = db->upsert.get();
    // All three parameters are bound on every call, since the statement still holds those of the
    // last write.
    BindText(upsert, 1, key);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert, 2, IntKind);
        sqlite3_bind_int(upsert, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert, 2, FloatKind);
        // The pattern is bound as 64 bits because it may pass int32's range: -0.0f is 0x80000000,
        // or 2147483648. Read narrows it to 32 bits and gets the same float back.
        sqlite3_bind_int64(upsert, 3, std::bit_cast<std::uint32_t>(*real));
    } else {
        sqlite3_bind_int(upsert, 2, StringKind);
        BindText(upsert, 3, std::get<std::string>(value));
    }
    db->Run(upsert, "writing \"" + std::string(key) + "\"");
}

void SqlitePrefStore::Erase(std::string_view key) {
    if (!db) return;
    BindText(db->erase.get(), 1, key);
    // Deleting a key that is not there also ends in SQLITE_DONE, so it is no error.
    db->Run(db->erase.get(), "deleting \"" + std::string(key) + "\"");
}

void SqlitePrefStore::EraseAll() {
    if (db) db->Run(db->eraseAll.get(), "deleting every key");
}

// SQLite takes the sync level only outside a transaction: set before it begins, reset after it ends.
void SqlitePrefStore::BeginWrites(Durability durability) {
    if (!db) return;
    // If the request fails, fullSync stays false and a power-safe commit takes the checkpoint
    // branch in CommitWrites.
    fullSync = durability == Durability::PowerSafe && db->Run(db->fullSync.get(), "asking for a full sync");
    db->Run(db->begin.get(), "beginning a transaction");
}

bool SqlitePrefStore::CommitWrites(Durability durability) {
    if (!db) return false;
    // SQLite ends the transaction by itself after some errors, and a ROLLBACK would then fail in
    // turn; the autocommit state tells whether one is still open.
    bool committed = db->Run(db->commit.get(), "committing a transaction");
    // A failed COMMIT may leave the transaction open; end it so later writes are not held in it.
    if (!committed && !sqlite3_get_autocommit(db->handle)) db->Run(db->rollback.get(), "rolling back a transaction");
    if (fullSync) {
        EndFullSync();
    } else if (committed && durability == Durability::PowerSafe) {
        // Asked for by an inner transaction, once the level was set: a checkpoint syncs the log.
        Step step(db->checkpoint.get());
        if (step() != SQLITE_ROW) Log::Error("Preference store: the checkpoint failed (" + db->Error() + ").");
    }
    return committed;
}

void SqlitePrefStore::RollbackWrites() {
    if (!db) return;
    db->Run(db->rollback.get(), "rolling back a transaction");
    if (fullSync) EndFullSync();
}

void SqlitePrefStore::EndFullSync() {
    db->Run(db->normalSync.get(), "going back to the ordinary sync");
    // Cleared even when the statement failed, so the flag does not carry over into the next
    // transaction.
    fullSync = false;
}

}  // namespace engine
