/*
 * Converts seconds to whole microseconds and does the arithmetic of spans, clamping at the ends of
 * the 64-bit range instead of wrapping around.
 */
#include "engine/store/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();

std::int64_t Saturate(bool overflowed, std::int64_t result, bool towardsHigh) {
    if (!overflowed) return result;
    return towardsHigh ? Highest : Lowest;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double micros = std::round(seconds * MicrosPerSecond);
    // NaN fails both range checks below and would reach the cast, which is undefined for it.
    if (std::isnan(micros)) return TimeSpan();
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (micros >= 9223372036854775808.0) return TimeSpan(Highest);
    if (micros <= -9223372036854775808.0) return TimeSpan(Lowest);
    return TimeSpan(static_cast<std::int64_t>(micros));
}

// The lowest value has no positive counterpart in 64 bits, so its negation becomes the highest.
TimeSpan TimeSpan::operator-() const { return TimeSpan(micros == Lowest ? Highest : -micros); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    const bool overflowed = __builtin_add_overflow(micros, other.micros, &sum);
    // A sum overflows only when both operands have the same sign, so the sign of one tells the
    // direction.
    return TimeSpan(Saturate(overflowed, sum, other.micros > 0));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    const bool overflowed = __builtin_sub_overflow(micros, other.micros, &difference);
    // Subtracting a negative span moves upwards, hence the reversed test.
    return TimeSpan(Saturate(overflowed, difference, other.micros < 0));
}

}  // namespace engine
