/*
 * Copies a preference store to its backup, on a worker thread or directly through Write. Request,
 * Wait and the worker share flags under one mutex: pending asks for a copy, copying marks one
 * under way, and stopping ends the thread. Write checks the store, returns early if the backup
 * already matches, and otherwise makes a new file, syncs it and renames it over the old one. A
 * failure before the rename leaves the old backup in place.
 */
#include "engine/store/BackupWriter.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/util/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// SQLite can hand back a handle even when opening fails, and it must still be closed; it also
// carries the error text. Closing a null handle does nothing.
struct Connection {
    sqlite3* handle = nullptr;
    ~Connection() { sqlite3_close_v2(handle); }
    std::string Error() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Gives an empty pointer when the SQL does not compile, for example when a table is missing, so
// callers test it before stepping.
Statement Prepare(const Connection& db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db.handle, sql, -1, &statement, nullptr);
    return Statement(statement);
}

// Data and the name both on the disk before the rename is relied on.
bool SyncToDisk(const fs::path& path, int flags) {
    // The flags let the same function sync a directory, which is what makes a rename inside it
    // last.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The verdict on the store (or an attached file), "ok" when it is sound.
std::string QuickCheck(const Connection& db, const char* check = "PRAGMA quick_check") {
    Statement verdict = Prepare(db, check);
    // A check that cannot run gives SQLite's error text, so callers need only compare with "ok".
    if (!verdict || sqlite3_step(verdict.get()) != SQLITE_ROW) return db.Error();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(verdict.get(), 0));
    return text ? text : "";
}

// The backup is sound and holds exactly the store's preferences (a start after a clean quit): a
// copy would only write the same again.
bool HoldsTheSame(const Connection& db, const fs::path& backup) {
    std::error_code code;
    if (!fs::is_regular_file(backup, code)) return false;
    Statement attach = Prepare(db, "ATTACH ?1 AS kept");
    if (!attach) return false;
    const std::string name = backup.string();
    sqlite3_bind_text(attach.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (sqlite3_step(attach.get()) != SQLITE_DONE) return false;
    // Declared before `differ`, so that statement is finalized first; SQLite will not detach a
    // database that is still being read.
    struct Detach {
        const Connection& db;
        ~Detach() { sqlite3_exec(db.handle, "DETACH kept", nullptr, nullptr, nullptr); }
    } detach{db};
    if (QuickCheck(db, "PRAGMA kept.quick_check") != "ok") return false;
    // Both directions are needed: if the backup has one extra key, the first EXCEPT is empty and
    // only the second finds it. A backup without the table fails to prepare and counts as
    // different.
    Statement differ = Prepare(db,
                               "SELECT EXISTS (SELECT key, kind, value FROM main.prefs EXCEPT SELECT key, kind, value FROM kept.prefs) "
                               "OR EXISTS (SELECT key, kind, value FROM kept.prefs EXCEPT SELECT key, kind, value FROM main.prefs)");
    return differ && sqlite3_step(differ.get()) == SQLITE_ROW && sqlite3_column_int(differ.get(), 0) == 0;
}

std::string Copy(const Connection& db, const fs::path& into) {
    // The copy is synced once, whole, before it replaces the backup: SQLite's own syncs of it
    // would only repeat that.
    sqlite3_exec(db.handle, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    Statement vacuum = Prepare(db, "VACUUM INTO ?1");
    if (!vacuum) return db.Error();
    const std::string name = into.string();
    // SQLITE_STATIC makes SQLite use the string in place, so `name` must live until the step is
    // done.
    sqlite3_bind_text(vacuum.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (sqlite3_step(vacuum.get()) != SQLITE_DONE) return db.Error();
    if (!SyncToDisk(into, O_RDONLY)) return "the copy could not be synced to disk";
    return {};
}

}  // namespace

// The thread is the last member, so the mutex, conditions and flags exist before Work first
// touches them.
BackupWriter::BackupWriter(fs::path store, fs::path backup)
    : store(std::move(store)), backup(std::move(backup)), worker([this] { Work(); }) {}

BackupWriter::~BackupWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void BackupWriter::Request() {
    {
        std::lock_guard lock(mutex);
        pending = true;
    }
    wake.notify_one();
}

void BackupWriter::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return pending || stopping; });
        // Looks at pending rather than stopping, so a copy asked for just before the end is still
        // made.
        if (!pending) return;
        // Cleared before the copy starts: three requests during one copy set it again and lead to
        // one more copy, which sees their changes.
        pending = false;
        copying = true;
        // Released for the slow disk work, so Request does not wait for a copy.
        lock.unlock();
        Write(store, backup);
        lock.lock();
        copying = false;
        if (!pending) idle.notify_all();
    }
}

void BackupWriter::Wait() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !pending && !copying; });
}

bool BackupWriter::Write(const fs::path& store, const fs::path& backup) {
    const std::string kept = "Preference backup \"" + backup.string() + "\" was kept as it was: ";
    Connection db;
    // Without the create flag a missing store is an error, not a new empty database.
    if (sqlite3_open_v2(store.c_str(), &db.handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Log::Warning(kept + "the store \"" + store.string() + "\" could not be read (" + db.Error() + ").");
        return false;
    }
    // Waits up to a second for another connection's lock before giving up.
    sqlite3_busy_timeout(db.handle, 1000);
    if (const std::string verdict = QuickCheck(db); verdict != "ok") {
        Log::Warning(kept + "the store \"" + store.string() + "\" fails its check (" + verdict + ").");
        return false;
    }
    if (HoldsTheSame(db, backup)) return true;
    fs::path fresh = backup;
    // Beside the backup, so the rename stays within one directory: "prefs.db" is written as
    // "prefs.db-new".
    fresh += "-new";
    std::error_code code;
    // A copy cut short may have left this file, and VACUUM INTO refuses one that is not empty.
    fs::remove(fresh, code);
    std::string error = Copy(db, fresh);
    if (error.empty()) {
        fs::rename(fresh, backup, code);
        if (!code) {
            // The backup is already replaced here, so the result of this sync does not change the
            // answer.
            SyncToDisk(backup.parent_path(), O_RDONLY | O_DIRECTORY);
            return true;
        }
        error = code.message();
    }
    fs::remove(fresh, code);
    Log::Warning(kept + "the copy could not be written (" + error + ").");
    return false;
}

}  // namespace engine
