#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/TimeSpan.h"

namespace engine {

// A calendar reading of an instant (local zone unless said otherwise). Fields may be out of range
// when handed to DateTime::FromLocal, which carries them over (day 32 of January is 1 February).
struct DateParts {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
    bool operator==(const DateParts&) const = default;
};

// A UTC instant in microseconds, from 0001-01-01T00:00:00Z (MinValue, which the game reads as
// never set or not scheduled) to 9999-12-31T23:59:59.999999Z. Arithmetic stays inside that
// range. Stored as ISO 8601 text in UTC, the same in every region, so it reads back exactly.
class DateTime {
public:
    constexpr DateTime() = default;  // MinValue
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxMicros); }
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);
    // The instant that reads as these parts in the local zone.
    static DateTime FromLocal(const DateParts& local);

    bool IsMinValue() const { return micros == MinMicros; }
    // Microseconds since 1970-01-01T00:00:00Z.
    std::int64_t UnixMicroseconds() const { return micros; }

    DateParts Local() const;
    // Today's local date plus one day, at the given local time ("tomorrow at 18:00").
    DateTime LocalTomorrowAt(int hour, int minute = 0, int second = 0) const;
    // Calendar days in the local zone from from's date to to's date: 23:59 to 00:01 is one day.
    static int LocalDaysBetween(DateTime from, DateTime to);

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromMicroseconds(micros - other.micros); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "2026-12-26T05:18:45.123456Z": always six fraction digits.
    std::string ToString() const;
    // Reads the form above; the fraction may have 1 to 6 digits or be left out. Anything else,
    // or a date outside the range, is nothing.
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    static constexpr std::int64_t MinMicros = -62'135'596'800'000'000;
    static constexpr std::int64_t MaxMicros = 253'402'300'799'999'999;
    constexpr explicit DateTime(std::int64_t micros) : micros(micros) {}
    static DateTime Clamped(std::int64_t micros);

    std::int64_t micros = MinMicros;
};

}  // namespace engine
