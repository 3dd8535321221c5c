#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// An advisory lock on a file, shared between processes and held until the object goes (or its
// process ends, whatever the way). Open file description locks: two holders in one process
// exclude each other too.
class FileLock {
public:
    // Creates the file when needed. Nothing when someone else holds it or it cannot be opened.
    static std::optional<FileLock> TryLock(const std::filesystem::path& file);
    // Waits for the lock. Nothing when the file cannot be opened.
    static std::optional<FileLock> Lock(const std::filesystem::path& file);
    // Whether anyone holds the lock, without taking it.
    static bool IsLocked(const std::filesystem::path& file);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int fd) : fd(fd) {}
    static std::optional<FileLock> Take(const std::filesystem::path& file, bool wait);
    int fd = -1;
};

}  // namespace engine
