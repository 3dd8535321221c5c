/*
 * Turns a snapshot of the simple keys into text and back. Encode builds one JSON object with three
 * tables, then packs it as CBOR and Base64. Decode undoes these steps in reverse and checks each
 * one, and the As... readers accept only values that fit the table's type. One bad entry rejects
 * the whole text, so a caller gets a complete snapshot or none.
 */
#include "core/save/OrvoSaveRaw.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/util/Base64.h"
#include "engine/util/Cbor.h"

namespace {

using nlohmann::json;

constexpr const char* kIntKeys = "IntKeys";
constexpr const char* kFloatKeys = "FloatKeys";
constexpr const char* kStringKeys = "StringKeys";
// A snapshot holds a handful of keys: a text far longer, or deeper than a map of maps, is not one.
constexpr std::size_t kMaxTextLength = 64 * 1024;
constexpr int kDepth = 2;

std::optional<std::int32_t> AsInt(const json& value) {
    // Must come first: the library's is_number_integer is also true for unsigned values, and
    // reading one above the 64-bit signed range as signed would turn it negative. 2147483647
    // passes here, 2147483648 does not.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// Floats go into CBOR as floats, so anything wider than a float was not written by us.
std::optional<float> AsFloat(const json& value) {
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    const auto narrowed = static_cast<float>(number);
    // Widening a float to double is exact, so a value that came from a float survives the round
    // trip: 17.5 does, the double 0.1 does not. NaN never equals itself and is let through
    // separately.
    if (!std::isnan(number) && static_cast<double>(narrowed) != number) return std::nullopt;
    return narrowed;
}

std::optional<std::string> AsText(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// Fills `table` from the member `name` of the snapshot; false at the first entry that does not fit.
template <class Key, class Value, class NameToKey, class ReadValue>
bool ReadTable(const json& snapshot, const char* name, std::map<Key, Value>& table, NameToKey nameToKey,
               ReadValue readValue) {
    const auto member = snapshot.find(name);
    if (member == snapshot.end() || !member->is_object()) return false;
    for (const auto& [keyName, stored] : member->items()) {
        const std::optional<Key> key = nameToKey(keyName);
        const std::optional<Value> value = readValue(stored);
        // Entries read before the bad one stay in the table, so the caller must discard it on
        // false.
        if (!key || !value) return false;
        table[*key] = *value;
    }
    return true;
}

template <class Key, class Value>
json WriteTable(const std::map<Key, Value>& table) {
    // An explicit object makes an empty table an empty map; a default json value would be null,
    // which ReadTable refuses.
    json out = json::object();
    for (const auto& [key, value] : table) out[OrvoSaveNames::Name(key)] = value;
    return out;
}

}  // namespace

std::string OrvoSaveRaw::Encode() const {
    json snapshot = json::object();
    snapshot[kIntKeys] = WriteTable(IntKeys);
    snapshot[kFloatKeys] = WriteTable(FloatKeys);
    snapshot[kStringKeys] = WriteTable(StringKeys);
    return engine::EncodeBase64(json::to_cbor(snapshot));
}

std::optional<OrvoSaveRaw> OrvoSaveRaw::Decode(std::string_view text) {
    // Checked before any decoding, so an oversized text costs no further work.
    if (text.size() > kMaxTextLength) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes = engine::DecodeBase64(text);
    if (!bytes) return std::nullopt;
    const std::optional<json> snapshot = engine::ParseCbor(*bytes, kDepth);
    // Three members here, together with the three names ReadTable must find, leave no room for an
    // extra one.
    if (!snapshot || !snapshot->is_object() || snapshot->size() != 3) return std::nullopt;
    OrvoSaveRaw raw;
    const bool fits = ReadTable(*snapshot, kIntKeys, raw.IntKeys, OrvoSaveNames::IntKeyNamed, AsInt) &&
                      ReadTable(*snapshot, kFloatKeys, raw.FloatKeys, OrvoSaveNames::FloatKeyNamed, AsFloat) &&
                      ReadTable(*snapshot, kStringKeys, raw.StringKeys, OrvoSaveNames::StringKeyNamed, AsText);
    if (!fits) return std::nullopt;
    return raw;
}
