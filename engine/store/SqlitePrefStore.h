#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/PrefStore.h"

namespace engine {

// Preferences in an SQLite file (WAL, synchronous=NORMAL): a write is committed when it returns and
// survives the process being killed at any moment; a power cut may drop the last commits but never
// corrupts the file.
//
// Opening never fails. Each clean open copies the file to "<file>.backup". A damaged file (not a
// database, or failing its integrity check) is moved aside as "<file>.corrupt-<time>" with its
// journal files and the backup is restored, or the store starts empty when there is none; an error
// line says which. A file that cannot be opened for another reason (locked, disk full) is left as it
// is, and the store lives in memory for this run, with an error line; so does one that cannot be
// created.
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

protected:
    std::optional<PrefValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const PrefValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    void BeginWrites() override;
    bool CommitWrites() override;
    void RollbackWrites() override;

private:
    struct Database;

    void Open();
    void Recover(const std::string& reason);
    void OpenInMemory(const std::string& why);
    void TakeBackup();

    std::filesystem::path file;
    std::unique_ptr<Database> db;
};

}  // namespace engine
