/*
 * Hands out an id that stays the same between calls: the stored one if there is one, otherwise a
 * fresh random UUID that is stored before it is returned.
 */
#include "engine/platform/Device.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/store/PrefStore.h"

namespace engine {

std::string Device::UniqueId() const {
    PrefStore& store = Prefs();
    std::string id = store.GetString(UniqueIdKey);
    if (id.empty()) {
        id = MakeUniqueId();
        store.SetString(UniqueIdKey, id);
    }
    return id;
}

std::string Device::MakeUniqueId() {
    // From the system's entropy, not the game's seeded generator: two devices must never agree.
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = entropy();
        // Splits the word lowest byte first: 0x11223344 becomes 44, 33, 22, 11.
        for (std::size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    // Overwrites only the top bits and keeps the random rest: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8-4-4-4-12 digits, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace engine
