#pragma once

#include <string>

#include "engine/platform/Settings.h"

namespace engine {

// The device's identity towards the maker's server and the store the build is made for. (The
// platform and the system language are DeviceQueries' answers.)
class Device {
public:
    static constexpr const char* UniqueIdKey = "DeviceUniqueId";

    explicit Device(AppStore targetStore) : targetStore(targetStore) {}

    AppStore TargetStore() const { return targetStore; }
    // A random UUID (version 4) made the first time it is asked for and kept in the preference
    // store from then on. It identifies the player to the maker's server: never log it.
    std::string UniqueId() const;

    // A new random UUID, version 4, in lower-case hex.
    static std::string MakeUniqueId();

private:
    AppStore targetStore;
};

}  // namespace engine
