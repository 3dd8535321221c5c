/*
 * Reads the kernel's boot-based time, which also counts suspended time, and its boot id.
 */
#include "engine/store/SystemBootClock.h"

#include <time.h>

#include <fstream>

namespace engine {

TimeSpan SystemBootClock::SinceBoot() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return TimeSpan::FromMicroseconds(std::int64_t{now.tv_sec} * TimeSpan::MicrosPerSecond + now.tv_nsec / 1000);
}

std::string SystemBootClock::BootId() const {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    // When the file can't be read the id stays empty, which SystemTrustedClock takes as "not the
    // same boot".
    std::getline(file, id);
    return id;
}

}  // namespace engine
