/*
 * Converts an instant, held as microseconds since 1970 in UTC, to and from calendar fields, local
 * time and a fixed text form. Local fields come from the C library and the process's time zone,
 * while the text uses UTC throughout and reads the same in any zone. Arithmetic and conversions
 * into an instant are clamped to the supported range; parsing instead gives no value for text it
 * cannot accept.
 */
#include "engine/store/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/util/Log.h"

namespace engine {
namespace {

using std::chrono::days;
using std::chrono::microseconds;
using std::chrono::sys_days;
using std::chrono::sys_time;
using std::chrono::year_month_day;

constexpr std::int64_t MicrosPerSecond = TimeSpan::MicrosPerSecond;

// Floor division, so instants before 1970 split into whole seconds and a positive fraction.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    // Division in C++ rounds toward zero: -1 / 1000000 is 0 with remainder -1, so the quotient
    // drops to -1 and leaves 999999 microseconds. The divisor must be positive.
    if (value % divisor < 0) --quotient;
    return quotient;
}

DateParts UtcParts(std::int64_t micros) {
    const sys_time<microseconds> time{microseconds{micros}};
    // Floored too, so the time of day is never negative: -1 microsecond is 23:59:59.999999 on 31
    // December 1969.
    const sys_days date = std::chrono::floor<days>(time);
    const year_month_day ymd{date};
    const std::chrono::hh_mm_ss clock{time - date};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

sys_days DateOf(const DateParts& parts) {
    return sys_days{std::chrono::year{parts.year} / parts.month / parts.day};
}

// Reads exactly `count` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Text that is too short fails here, before any character is read.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

DateTime DateTime::Clamped(std::int64_t micros) { return DateTime(std::clamp(micros, MinMicros, MaxMicros)); }

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    return Clamped(std::chrono::duration_cast<microseconds>(time.time_since_epoch()).count());
}

DateTime DateTime::FromLocal(const DateParts& local) {
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    fields.tm_isdst = -1;  // let the zone's rules say whether summer time applies
    fields.tm_wday = -1;   // stays -1 only when mktime fails
    const std::time_t seconds = std::mktime(&fields);
    // The weekday is tested because mktime's return value of -1 is also a real instant, one second
    // before 1970.
    if (fields.tm_wday == -1) {
        Log::Warning("A local date outside the calendar was taken as never set.");
        return MinValue();
    }
    // Bounded before the multiplication, which a far-off year would overflow. The extra second
    // leaves the exact limit to Clamped.
    const std::int64_t limit = MaxMicros / MicrosPerSecond + 1;
    const std::int64_t whole = std::clamp<std::int64_t>(seconds, -limit, limit);
    return Clamped(whole * MicrosPerSecond + local.microsecond);
}

DateParts DateTime::Local() const {
    const std::int64_t seconds = FloorDiv(micros, MicrosPerSecond);
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    // Falls back to UTC fields when the C library cannot convert the instant.
    if (localtime_r(&time, &fields) == nullptr) return UtcParts(micros);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
            static_cast<int>(micros - seconds * MicrosPerSecond)};
}

DateTime DateTime::LocalTomorrowAt(int hour, int minute, int second) const {
    DateParts tomorrow = Local();
    // May pass the end of the month: 31 January gives day 32, which mktime turns into 1 February.
    // Moving the calendar day rather than adding 24 hours keeps the wanted hour when summer time
    // starts or ends.
    tomorrow.day += 1;
    tomorrow.hour = hour;
    tomorrow.minute = minute;
    tomorrow.second = second;
    tomorrow.microsecond = 0;
    return FromLocal(tomorrow);
}

int DateTime::LocalDaysBetween(DateTime from, DateTime to) {
    // Counts changes of local date, not spans of 24 hours: 23:59 to 00:01 the next day is 1, and
    // the result is negative when `to` falls on an earlier date.
    return static_cast<int>((DateOf(to.Local()) - DateOf(from.Local())).count());
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t sum = 0;
    // A sum beyond 64 bits goes to the end of the range that the span points to, instead of
    // wrapping round.
    if (__builtin_add_overflow(micros, span.TotalMicroseconds(), &sum)) {
        return span.TotalMicroseconds() > 0 ? MaxValue() : MinValue();
    }
    return Clamped(sum);
}

std::string DateTime::ToString() const {
    const DateParts utc = UtcParts(micros);
    char text[40];
    // The fraction is always written with six digits, so TryParse reads back the same microsecond.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06dZ", utc.year, utc.month, utc.day, utc.hour,
                  utc.minute, utc.second, utc.microsecond);
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The seconds were found at positions 17 and 18, so the text has at least 19 characters and
    // these indexes are in range.
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    std::size_t at = 19;
    int fraction = 0;
    if (at < text.size() && text[at] == '.') {
        std::size_t digits = 0;
        while (at + 1 + digits < text.size() && text[at + 1 + digits] >= '0' && text[at + 1 + digits] <= '9') {
            ++digits;
        }
        if (digits == 0 || digits > 6) return std::nullopt;
        fraction = *Digits(text, at + 1, digits);
        // Scales a short fraction to microseconds: ".5" reads as 5 and becomes 500000. More than
        // six digits were refused above rather than rounded.
        for (std::size_t i = digits; i < 6; ++i) fraction *= 10;
        at += 1 + digits;
    }
    // The Z must be the last character, so trailing text and zone offsets such as +02:00 are
    // refused.
    if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;

    const DateParts parts{*year, *month, *day, *hour, *minute, *second, fraction};
    const year_month_day ymd{std::chrono::year{parts.year} / parts.month / parts.day};
    // ok() turns away dates such as 30 February, which DateOf below relies on. A leap second
    // written as 60 is refused as well.
    if (parts.year < 1 || !ymd.ok() || parts.hour > 23 || parts.minute > 59 || parts.second > 59) {
        return std::nullopt;
    }
    // Widened before multiplying, since the seconds of dates after early 2038 do not fit in 32
    // bits.
    const std::int64_t seconds = std::int64_t{DateOf(parts).time_since_epoch().count()} * 86400 +
                                 parts.hour * 3600 + parts.minute * 60 + parts.second;
    return DateTime(seconds * MicrosPerSecond + fraction);
}

}  // namespace engine
