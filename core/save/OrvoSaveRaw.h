#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/OrvoSaveNames.h"

// A debug snapshot of the simple keys whose stored value is not the default.
//
// Stored form: Base64 (standard, padded) of a CBOR map with exactly the members "IntKeys",
// "FloatKeys" and "StringKeys", each a map from a key's name to its value: a 32-bit int, a float,
// a UTF-8 text. Nothing else is read from it, so a snapshot can only ever name our own keys.
struct OrvoSaveRaw {
    std::map<OrvoSaveNames::IntKeys, std::int32_t> IntKeys;
    std::map<OrvoSaveNames::FloatKeys, float> FloatKeys;
    std::map<OrvoSaveNames::StringKeys, std::string> StringKeys;

    bool operator==(const OrvoSaveRaw&) const = default;

    std::string Encode() const;
    // The snapshot a text holds; nothing when any part of it is not as Encode writes it (another
    // encoding, an unknown key name, a value of the wrong type or out of range, a text over 64 KiB).
    static std::optional<OrvoSaveRaw> Decode(std::string_view text);
};
