#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/BackupWriter.h"
#include "engine/store/PrefStore.h"

namespace engine {

// Preferences in an SQLite file (WAL, synchronous=NORMAL): a write is committed when it returns and
// survives the process being killed at any moment; a power cut may drop the last commits but never
// corrupts the file.
//
// Commits of power-safe transactions are synced to disk in full, so they survive a power cut too.
//
// Opening never fails. Each clean open copies the file to "<file>.backup" and RefreshBackup copies
// it again, both off the frame, always from a store that passes the quick check; closing finishes
// the copies asked for. A damaged file (not a
// database, failing its quick check, or, while a backup exists, empty or without the preference
// table) is moved aside as "<file>.corrupt-<time>" with its journal files and a sound backup with
// keys in it is restored, or the store starts empty; an error line says which file it uses. A file
// that cannot be opened for writing for another reason (locked, read-only, a table of another
// program) is left as it is, and the store plays from memory for this run, with an error line; so
// does one that cannot be created.
class SqlitePrefStore final : public PrefStore {
public:
    static constexpr const char* FileName = "prefs.sqlite3";

    // An empty path keeps the store in memory.
    explicit SqlitePrefStore(std::filesystem::path file);
    ~SqlitePrefStore() override;

    // The user's data folder (SDL's pref path for the application of that name), or an empty path
    // and an error line when the system has none.
    static std::filesystem::path UserDataFolder(const std::string& appName);
    // The store FileName in this folder (the user's data folder, or the folder given by --userdir),
    // creating the folder when needed.
    static std::unique_ptr<SqlitePrefStore> OpenInFolder(const std::filesystem::path& folder);

    static std::filesystem::path BackupOf(const std::filesystem::path& file);
    const std::filesystem::path& File() const { return file; }
    std::vector<std::string> Keys() const override;
    void RefreshBackup() override;
    // Returns once the backup copies asked for so far (the one of the open among them) are made.
    void WaitForBackup();
    // True when the store should live in a file but plays from memory for this run.
    bool PlaysFromMemory() const override { return inMemory; }

protected:
    std::optional<PrefValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const PrefValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    void BeginWrites(Durability durability) override;
    bool CommitWrites(Durability durability) override;
    void RollbackWrites() override;

private:
    struct Database;

    void Open();
    void Recover(const std::string& reason);
    void OpenInMemory(const std::string& why);
    void KeepBackups();
    void EndFullSync();

    std::filesystem::path file;
    std::unique_ptr<Database> db;
    std::unique_ptr<BackupWriter> backups;
    bool inMemory = false;
    bool fullSync = false;  // for the transaction under way
};

}  // namespace engine
