/*
 * Checks that digits are grouped in threes with commas, and that the blank-for-zero variant
 * differs for the value 0 alone.
 */
#include "engine/util/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

TEST(NumberFormatTest, GroupsThousandsAndBlanksZeroOnlyForTheCounterPattern) {
    struct Case {
        std::int64_t value;
        const char* grouped;
    };
    // The sign is not a digit, so -999 must not become "-,999". INT64_MIN cannot be negated within
    // its type, so its digits need another route.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12500, "12,500"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-999, "-999"},
        {-1234, "-1,234"},
        {-100000, "-100,000"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GroupDigits(c.value), c.grouped);
        EXPECT_EQ(GroupDigitsBlankForZero(c.value), c.value == 0 ? "" : c.grouped);
    }
}

}  // namespace
}  // namespace engine
