// Dates as the game stores and compares them: exact text, the never-set minimum, countdown parts,
// and calendar work in the player's zone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/store/DateTime.h"

namespace {

using engine::DateParts;
using engine::DateTime;
using engine::TimeSpan;

// Bad text counts as a failure but does not stop the test: the minimum date stands in for the
// value.
DateTime At(const char* text) {
    const std::optional<DateTime> parsed = DateTime::TryParse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(DateTime());
}

TEST(DateTimeText, RoundTripsExactly) {
    // Both ends of the range, a leap day, and the two sides of the Unix epoch, before which the
    // microsecond count is negative.
    for (const char* text : {"0001-01-01T00:00:00.000000Z", "9999-12-31T23:59:59.999999Z",
                             "2026-12-26T05:18:45.123456Z", "2024-02-29T00:00:00.000001Z",
                             "1969-12-31T23:59:59.999999Z", "1970-01-01T00:00:00.000000Z"}) {
        const DateTime date = At(text);
        EXPECT_EQ(date.ToString(), text);
        EXPECT_EQ(DateTime::TryParse(date.ToString()), date) << text;
    }
    EXPECT_EQ(At("0001-01-01T00:00:00.000000Z"), DateTime::MinValue());
    EXPECT_EQ(At("9999-12-31T23:59:59.999999Z"), DateTime::MaxValue());
    // The digits after the point are a fraction, not a number: ".5" is 500,000 microseconds, which
    // with the one full second gives 1,500,000.
    EXPECT_EQ(At("1970-01-01T00:00:01.5Z").UnixMicroseconds(), 1'500'000);
}

TEST(DateTimeText, ShortFractionsAreFilledOut) {
    EXPECT_EQ(At("2026-12-26T05:18:45Z").ToString(), "2026-12-26T05:18:45.000000Z");
    EXPECT_EQ(At("2026-12-26T05:18:45.5Z").ToString(), "2026-12-26T05:18:45.500000Z");
    EXPECT_EQ(At("2026-12-26T05:18:45.000123Z").ToString(), "2026-12-26T05:18:45.000123Z");
}

TEST(DateTimeText, BadTextIsNothing) {
    // The texts break the form one way or another: wrong separators, fields out of range (2026 has
    // no 29 February), a fraction of no digits or of seven, something other than a final Z, or a
    // sign or a missing digit where the width is fixed.
    for (const char* text :
         {"", "garbage", "26/12/2026 05:18:45", "2026-12-26T05:18:45", "2026-12-26 05:18:45Z", "2026-12-26t05:18:45Z",
          "2026-13-01T00:00:00Z", "2026-00-10T00:00:00Z", "2026-02-29T00:00:00Z", "2026-04-31T00:00:00Z",
          "0000-01-01T00:00:00Z", "2026-12-26T24:00:00Z", "2026-12-26T05:60:00Z", "2026-12-26T05:18:60Z",
          "2026-12-26T05:18:45.Z", "2026-12-26T05:18:45.1234567Z", "2026-12-26T05:18:45.12a456Z",
          "2026-12-26T05:18:45.123456Zx", "2026-12-26T05:18:45+00:00", "+2026-12-26T05:18:45Z",
          "2026-1-26T05:18:45Z", "-026-12-26T05:18:45Z"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
    // The date with its Z is 20 characters, so a view of 21 takes in the zero byte. A parser that
    // stopped at the zero, as C string functions do, would accept this text.
    EXPECT_EQ(DateTime::TryParse(std::string_view("2026-12-26T05:18:45Z\0", 21)), std::nullopt);
    EXPECT_EQ(DateTime::TryParse(std::string_view("2026-12-26T05:18:45\0Z", 21)), std::nullopt);
}

TEST(DateTimeRange, TheMinimumMeansNeverSetAndArithmeticStaysInRange) {
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    EXPECT_TRUE(DateTime().IsMinValue());
    EXPECT_FALSE(At("2026-12-26T05:18:45Z").IsMinValue());
    // Arithmetic past either end stops at that end instead of wrapping round to the other.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromDays(1), DateTime::MaxValue());
    // Far more seconds than 64 bits of microseconds can hold end at the maximum, while a value
    // that is no number adds nothing.
    EXPECT_EQ(At("2026-12-26T05:18:45Z").AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(At("2026-12-26T05:18:45Z").AddSeconds(std::nan("")), At("2026-12-26T05:18:45Z"));
    // The seconds from now back to the minimum: hugely negative, and exact.
    EXPECT_EQ((DateTime::MinValue() - At("2026-12-26T05:18:45Z")).TotalSeconds(), -63933859125.0);
    EXPECT_EQ(At("2026-12-26T05:18:45Z").AddSeconds(0.000001), At("2026-12-26T05:18:45.000001Z"));
    EXPECT_LT(DateTime::MinValue(), At("2026-12-26T05:18:45Z"));
}

// A length in seconds and the parts expected of it; each part is what the larger units leave over.
struct SpanCase {
    double seconds;
    int days, hours, minutes, wholeSeconds;
};

TEST(TimeSpanParts, AreTruncatedTowardsZeroWithTheSpansSign) {
    // Flooring would turn -0.5 s into -1 s; truncation gives 0. For -90 s the parts are -1 min and
    // -30 s, so every part that is not zero carries the sign and together they add up to the span.
    const SpanCase cases[] = {
        {93784, 1, 2, 3, 4},          // 1 d 2 h 3 min 4 s shows 02:03:04 on a countdown
        {59.9, 0, 0, 0, 59},
        {0.5, 0, 0, 0, 0},
        {32 * 3600, 1, 8, 0, 0},      // the hours of the last day: 32 h shows 8h 0m
        {-90, 0, 0, -1, -30},
        {-93784, -1, -2, -3, -4},
        {-0.5, 0, 0, 0, 0},
    };
    for (const SpanCase& c : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(span.Days(), c.days) << c.seconds;
        EXPECT_EQ(span.Hours(), c.hours) << c.seconds;
        EXPECT_EQ(span.Minutes(), c.minutes) << c.seconds;
        EXPECT_EQ(span.Seconds(), c.wholeSeconds) << c.seconds;
        // The total keeps the fraction that the parts drop.
        EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.seconds);
    }
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_EQ(TimeSpan::FromDays(2), TimeSpan::FromHours(48));
    EXPECT_EQ(TimeSpan::FromMinutes(20), TimeSpan::FromSeconds(1200));
}

TEST(TimeSpanParts, HugeAndInvalidSecondsSaturate) {
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()).TotalMicroseconds(),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).TotalMicroseconds(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    // The lowest 64-bit number has no positive counterpart, so plain negation would overflow; the
    // result has to be the highest number instead.
    EXPECT_EQ(-TimeSpan::FromSeconds(-1e300), TimeSpan::FromSeconds(1e300));
}

// Calendar work in a zone with summer time (Central Europe: +1, +2 from the last Sunday of March,
// 29 March 2026), given by rule so the test needs no zone database.
class LocalCalendar : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because setenv may invalidate the pointer that getenv returned. An
        // unset variable leaves the optional empty, which TearDown tells apart from an empty
        // value.
        if (const char* zone = std::getenv("TZ")) saved = zone;
        // In this notation the sign counts west of Greenwich, so -1 means one hour ahead of UTC.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    // The zone belongs to the whole process, so tests that run afterwards would inherit it if it
    // were not put back.
    void TearDown() override {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static DateTime Local(int year, int month, int day, int hour, int minute, int second = 0) {
        return DateTime::FromLocal({year, month, day, hour, minute, second, 0});
    }
    std::optional<std::string> saved;
};

TEST_F(LocalCalendar, PartsAreTheLocalReading) {
    // Two hours ahead in July, one in December, where 23:30 on New Year's Eve already falls in the
    // next year.
    EXPECT_EQ(At("2026-07-01T10:00:00.250000Z").Local(), (DateParts{2026, 7, 1, 12, 0, 0, 250000}));
    EXPECT_EQ(At("2026-12-31T23:30:00Z").Local(), (DateParts{2027, 1, 1, 0, 30, 0, 0}));
    // One microsecond before the epoch: the split into seconds and fraction must round down, or
    // the fraction would come out negative.
    EXPECT_EQ(At("1969-12-31T23:59:59.999999Z").Local(), (DateParts{1970, 1, 1, 0, 59, 59, 999999}));
    // Two hours after the clocks go forward, so the conversion must pick the summer offset from
    // the local reading.
    const DateParts parts{2026, 3, 29, 4, 5, 6, 7};
    EXPECT_EQ(DateTime::FromLocal(parts).Local(), parts);
    // A day past the month's end carries over: 32 January is 1 February.
    EXPECT_EQ(Local(2026, 1, 32, 10, 0), Local(2026, 2, 1, 10, 0));
}

TEST_F(LocalCalendar, TomorrowAtIsTheNextLocalDate) {
    struct Case {
        DateTime from;
        const char* expected;
    };
    // 18:00 local is 17:00 UTC in winter and 16:00 in summer. From 28 March the answer therefore
    // lies an hour earlier in UTC than a fixed winter offset would put it.
    const Case cases[] = {
        {Local(2026, 12, 26, 23, 59), "2026-12-27T17:00:00.000000Z"},
        {Local(2026, 12, 27, 0, 1), "2026-12-28T17:00:00.000000Z"},  // two minutes later, one day further
        {Local(2026, 1, 31, 12, 0), "2026-02-01T17:00:00.000000Z"},
        {Local(2026, 12, 31, 12, 0), "2027-01-01T17:00:00.000000Z"},
        {Local(2026, 3, 28, 12, 0), "2026-03-29T16:00:00.000000Z"},  // summer time begins that night
    };
    for (const Case& c : cases) EXPECT_EQ(c.from.LocalTomorrowAt(18).ToString(), c.expected);
    // Hour 0 is the midnight that ends the current day: 27 December 00:00 local, or 23:00 UTC on
    // the 26th.
    EXPECT_EQ(Local(2026, 12, 26, 9, 30).LocalTomorrowAt(0).ToString(), "2026-12-26T23:00:00.000000Z");
}

TEST_F(LocalCalendar, DaysBetweenCountCalendarDatesNotElapsedDays) {
    const DateTime lateEvening = Local(2026, 12, 26, 23, 59);
    const DateTime afterMidnight = Local(2026, 12, 27, 0, 1);
    // Two minutes apart, yet on different dates; swapping the arguments turns the sign.
    EXPECT_EQ(DateTime::LocalDaysBetween(lateEvening, afterMidnight), 1);
    EXPECT_EQ((afterMidnight - lateEvening).Days(), 0);
    EXPECT_EQ(DateTime::LocalDaysBetween(afterMidnight, lateEvening), -1);
    EXPECT_EQ(DateTime::LocalDaysBetween(Local(2026, 12, 27, 0, 1), Local(2026, 12, 27, 23, 59)), 0);
    // 47 hours across the change to summer time are still two calendar days.
    const DateTime before = Local(2026, 3, 28, 12, 0), after = Local(2026, 3, 30, 12, 0);
    // In UTC this runs from 11:00 on the 28th to 10:00 on the 30th, so dividing the elapsed time
    // by 24 hours would give 1.
    EXPECT_EQ(DateTime::LocalDaysBetween(before, after), 2);
    EXPECT_EQ((after - before).Days(), 1);
}

}  // namespace
