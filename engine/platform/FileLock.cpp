/*
 * Wraps a whole-file write lock whose lifetime is that of an open descriptor: taking it opens the
 * file, and destroying the object closes it. The file's content plays no part.
 */
#include "engine/platform/FileLock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

struct flock WholeFile(short type) {
    struct flock region {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    region.l_start = 0;
    region.l_len = 0;  // to the end, however long
    region.l_pid = 0;  // required for open file description locks
    return region;
}

}  // namespace

std::optional<FileLock> FileLock::Take(const std::filesystem::path& file, bool wait) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    struct flock region = WholeFile(F_WRLCK);
    int result;
    do {
        // A signal can interrupt the call, above all while it waits, so EINTR means try again.
        // Without wait, a lock held elsewhere fails at once.
        result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &region);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return FileLock(fd);
}

std::optional<FileLock> FileLock::TryLock(const std::filesystem::path& file) { return Take(file, false); }

std::optional<FileLock> FileLock::Lock(const std::filesystem::path& file) { return Take(file, true); }

bool FileLock::IsLocked(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;  // no file, no holder
    struct flock region = WholeFile(F_WRLCK);
    // The query takes nothing: it overwrites region with a conflicting lock, or sets l_type to
    // F_UNLCK when there is none. Asking for a write lock finds holders of either kind.
    const bool locked = ::fcntl(fd, F_OFD_GETLK, &region) == 0 && region.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

// The source is left with -1, so only one object ever closes the descriptor.
FileLock::FileLock(FileLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd >= 0) ::close(fd);  // closing the last descriptor lets go of the lock
}

}  // namespace engine
