#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

// Keeps the backup of a store file beside it, off the frame: a request returns at once and a
// worker thread makes the copy. A copy is made only from a store that passes SQLite's quick check,
// into a temporary file synced to disk and renamed over the old backup, so a damaged store never
// replaces a good backup and a kill or a power cut midway keeps the previous one. A sound backup
// that holds the store's preferences already is left as it is.
class BackupWriter {
public:
    BackupWriter(std::filesystem::path store, std::filesystem::path backup);
    // Finishes a copy asked for and not yet made.
    ~BackupWriter();
    BackupWriter(const BackupWriter&) = delete;
    BackupWriter& operator=(const BackupWriter&) = delete;

    // Asks for a fresh copy; requests made while one waits are one copy.
    void Request();
    // Returns once every copy asked for so far is made.
    void Wait();

    // The copy itself, on the calling thread. True when the backup holds the store: replaced, or
    // left as it was where it is sound and holds the same preferences already; a warning says why
    // not otherwise.
    static bool Write(const std::filesystem::path& store, const std::filesystem::path& backup);

private:
    void Work();

    std::filesystem::path store;
    std::filesystem::path backup;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    bool pending = false;
    bool copying = false;
    bool stopping = false;
    std::thread worker;
};

}  // namespace engine
