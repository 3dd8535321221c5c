#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// Non-throwing JSON helpers. Only the forward declarations are pulled in here: a file that reads
// the parsed value includes <nlohmann/json.hpp> itself, which is slow to compile.
namespace engine {

// The parsed document, or nothing with *error (when given) set to a text such as
// "line 3, column 7: syntax error while parsing object separator - ..." (column in characters).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

// A member of an object, or fallback when json is not an object or has no such member. A member of
// another type also gives fallback, with a warning naming the key. GetInt takes only whole numbers
// that fit an int; GetFloat any number within float range.
int GetInt(const nlohmann::json& json, std::string_view key, int fallback);
float GetFloat(const nlohmann::json& json, std::string_view key, float fallback);
bool GetBool(const nlohmann::json& json, std::string_view key, bool fallback);
std::string GetString(const nlohmann::json& json, std::string_view key, std::string fallback);

}  // namespace engine
