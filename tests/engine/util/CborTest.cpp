/*
 * Runs ParseCbor over a table of byte strings, each with its own depth limit. A value that reads
 * must equal what nlohmann::json makes of the same bytes, while a refusal must return nullopt and
 * put its reason in the error string.
 */
#include "engine/util/Cbor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(CborTest, ReadsWhatFitsItsBoundsAndRefusesTheRestWithAReason) {
    // The outer map is level 1 and the array under "a" is level 2, so a limit of 2 reads this and
    // a limit of 1 refuses it.
    const std::vector<std::uint8_t> good = nlohmann::json::to_cbor({{"a", {1, 2}}, {"b", "text"}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int maxDepth;
        const char* reason;  // a part of it; none for data that reads
    };
    // An entry takes at least one byte, so a count larger than the input can be refused from the
    // header alone.
    const std::vector<Case> cases = {
        {"a map holding an array", good, 2, nullptr},
        {"one level too deep", good, 1, "nested deeper than 1 levels"},
        {"an array claiming 2^63 - 1 entries", {0x9b, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, 4,
         "claims 9223372036854775807 entries in 9 bytes"},
        {"a map claiming more pairs than bytes", {0xb8, 0xff, 0x61, 'a', 0x01}, 4, "claims 255 entries"},
        {"arrays of unknown length, nested", {0x9f, 0x9f, 0x9f, 0xff, 0xff, 0xff}, 2, "nested deeper than 2"},
        {"cut short", {good.begin(), good.end() - 2}, 4, "unexpected end of input"},
        {"bytes after the value", {0x01, 0x02}, 4, "expected end of input"},
        {"nothing", {}, 4, "unexpected end of input"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto value = ParseCbor(c.bytes, c.maxDepth, &error);
        if (!c.reason) {
            EXPECT_EQ(value, nlohmann::json::from_cbor(c.bytes)) << c.what;
            continue;
        }
        EXPECT_EQ(value, std::nullopt) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace engine
