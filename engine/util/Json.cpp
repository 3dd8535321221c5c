/*
 * Parses JSON text and reads single members without letting the library's exceptions out. Parse
 * failures become a text with a recomputed position followed by the library's own reason. The
 * typed getters all go through one lookup, each handing it a test that must hold before the value
 * is converted, so the conversion itself cannot fail or go out of range.
 */
#include "engine/util/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/util/Log.h"
#include "engine/util/Utf8.h"

namespace engine {
namespace {

// The member, or null when it is missing; a member of the wrong kind is reported here.
const nlohmann::json* Member(const nlohmann::json& json, std::string_view key, bool (*rightKind)(const nlohmann::json&),
                             std::string_view kind) {
    if (!json.is_object()) return nullptr;
    const auto it = json.find(key);
    if (it == json.end()) return nullptr;
    // A key that is present with the value null fails the test too, so it is warned about, unlike
    // an absent key.
    if (rightKind(*it)) return &*it;
    Log::Warning("JSON: \"" + std::string(key) + "\" is not " + std::string(kind) + ", using the default");
    return nullptr;
}

bool IsIntInRange(const nlohmann::json& value) {
    // Unsigned values are tested first: 18446744073709551615 read as a signed 64-bit number would
    // turn into -1 and seem to fit.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    // A number written as 2.0 is stored as floating point, so it does not count as whole.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool IsFloatInRange(const nlohmann::json& value) {
    // Compared as a double, since 1e39 would already be out of range once converted to float.
    return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// nlohmann counts the column from the parser's look-ahead, which reads "column 0" when a token
// ends a line, so the position is worked out again from the byte it stopped at (1-based).
std::string PositionText(std::string_view text, std::size_t byte) {
    // Turns the 1-based byte into an offset, and keeps it inside the text when the parser stopped
    // past the end.
    const std::size_t stop = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < stop; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const std::size_t column = CodePointCount(text.substr(lineStart, stop - lineStart)) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

// "[json.exception.parse_error.101] parse error at line 3, column 0: syntax error ..." -> "syntax error ...".
std::string_view Reason(std::string_view message) {
    const auto column = message.find("column ");
    // Searching from "column " on finds the colon that closes the position. Without a position the
    // first colon is used, and without a colon the message stays whole.
    const auto colon = message.find(": ", column == std::string_view::npos ? 0 : column);
    return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    try {
        // parse_error derives from the library's general exception, so its handler has to come
        // first or the position would be lost.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = PositionText(text, e.byte) + std::string(Reason(e.what()));
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

int GetInt(const nlohmann::json& json, std::string_view key, int fallback) {
    const nlohmann::json* value = Member(json, key, IsIntInRange, "a whole number that fits an int");
    return value ? value->get<int>() : fallback;
}

float GetFloat(const nlohmann::json& json, std::string_view key, float fallback) {
    const nlohmann::json* value = Member(json, key, IsFloatInRange, "a number that fits a float");
    return value ? value->get<float>() : fallback;
}

bool GetBool(const nlohmann::json& json, std::string_view key, bool fallback) {
    const nlohmann::json* value =
        Member(json, key, [](const nlohmann::json& v) { return v.is_boolean(); }, "true or false");
    return value ? value->get<bool>() : fallback;
}

std::string GetString(const nlohmann::json& json, std::string_view key, std::string fallback) {
    const nlohmann::json* value = Member(json, key, [](const nlohmann::json& v) { return v.is_string(); }, "a text");
    return value ? value->get<std::string>() : std::move(fallback);
}

}  // namespace engine
