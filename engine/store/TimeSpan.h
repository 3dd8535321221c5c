#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A length of time in microseconds, negative when it runs backwards. The parts (days, hours,
// minutes, seconds) are truncated towards zero and carry the span's sign: 1 d 2 h 3 min 4 s shows
// as 02:03:04 on a countdown, 59.9 s left is 59 seconds, and -90 s is -1 minute -30 seconds.
class TimeSpan {
public:
    static constexpr std::int64_t MicrosPerSecond = 1'000'000;
    static constexpr std::int64_t MicrosPerMinute = 60 * MicrosPerSecond;
    static constexpr std::int64_t MicrosPerHour = 60 * MicrosPerMinute;
    static constexpr std::int64_t MicrosPerDay = 24 * MicrosPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMicroseconds(std::int64_t micros) { return TimeSpan(micros); }
    // Rounded to the nearest microsecond; NaN is zero and huge values saturate.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    constexpr std::int64_t TotalMicroseconds() const { return micros; }
    double TotalSeconds() const { return static_cast<double>(micros) / MicrosPerSecond; }
    double TotalDays() const { return static_cast<double>(micros) / MicrosPerDay; }

    int Days() const { return static_cast<int>(micros / MicrosPerDay); }
    int Hours() const { return static_cast<int>(micros / MicrosPerHour % 24); }
    int Minutes() const { return static_cast<int>(micros / MicrosPerMinute % 60); }
    int Seconds() const { return static_cast<int>(micros / MicrosPerSecond % 60); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;

private:
    constexpr explicit TimeSpan(std::int64_t micros) : micros(micros) {}
    std::int64_t micros = 0;
};

}  // namespace engine
