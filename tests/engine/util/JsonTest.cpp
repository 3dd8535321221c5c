/*
 * Checks ParseJson, which returns nullopt and an optional error text for malformed input, and the
 * typed getters, which return the caller's default when a member is absent or does not fit the
 * type. A misfit is logged as well; an absent member is silent.
 */
#include "engine/util/Json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/util/Log.h"

namespace engine {
namespace {

TEST(JsonTest, ParsesADocument) {
    std::string error = "untouched";
    const auto json = ParseJson(R"({"name": "Shed", "items": [1, 2]})", &error);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["name"], "Shed");
    EXPECT_EQ((*json)["items"].size(), 2u);
    EXPECT_EQ(error, "untouched");
}

TEST(JsonTest, ParseErrorsNameLineAndColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7: "},
        {R"({"a": tru})", "line 1, column 10: "},
        {"[1, 2]\n]", "line 2, column 1: "},
        {"[\"été\", x]", "line 1, column 9: "},  // columns count characters, not bytes
        {"[1, 2", "line 1, column 6: "},           // the end of the text
    };
    for (const auto& [text, position] : cases) {
        std::string error;
        EXPECT_EQ(ParseJson(text, &error), std::nullopt) << text;
        // Searching backwards from position 0 can match only at the very front, so this is a
        // starts-with test.
        EXPECT_EQ(error.rfind(position, 0), 0u) << error;
    }
    EXPECT_EQ(ParseJson("", nullptr), std::nullopt);
}

TEST(JsonTest, GettersFallBackInsteadOfThrowing) {
    const auto json = *ParseJson(R"({"i": -5, "big": 3000000000, "f": 2.5, "huge": 1e300, "s": "x", "b": true})");
    LogCapture log;
    EXPECT_EQ(GetInt(json, "i", 1), -5);
    // 3000000000 is above INT_MAX, 2147483647, so the default comes back instead of a wrapped
    // value. In the same way 1e300 fits a double but not a float.
    EXPECT_EQ(GetInt(json, "big", 1), 1);
    EXPECT_EQ(GetInt(json, "f", 1), 1);
    EXPECT_EQ(GetFloat(json, "f", 0), 2.5f);
    EXPECT_EQ(GetFloat(json, "i", 0), -5.0f);
    EXPECT_EQ(GetFloat(json, "huge", 7), 7.0f);
    EXPECT_EQ(GetString(json, "s", "?"), "x");
    EXPECT_EQ(GetString(json, "i", "?"), "?");
    EXPECT_TRUE(GetBool(json, "b", false));
    EXPECT_TRUE(log.Contains("JSON: \"big\" is not a whole number that fits an int, using the default"));
    EXPECT_EQ(log.Lines().size(), 4u);  // big, f as int, huge, i as text

    log.Clear();
    EXPECT_EQ(GetInt(json, "missing", 3), 3);
    // An array and a null value have no named members, so both count as absent.
    EXPECT_EQ(GetInt(nlohmann::json::array({1}), "i", 3), 3);
    EXPECT_EQ(GetString(nlohmann::json(), "s", "none"), "none");
    EXPECT_TRUE(log.Lines().empty());  // an absent member is not an error
}

}  // namespace
}  // namespace engine
