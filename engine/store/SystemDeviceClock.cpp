/*
 * Takes the system clock afresh on each reading, then adds the accumulated offset.
 */
#include "engine/store/SystemDeviceClock.h"

#include <chrono>

namespace engine {

DateTime SystemDeviceClock::Now() const {
    return DateTime::FromSystemTime(std::chrono::system_clock::now()) + offset;
}

}  // namespace engine
