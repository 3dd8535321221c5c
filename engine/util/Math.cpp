/*
 * Converts floats to ints, compares and eases them, and reads hex colours. The rounding functions
 * round in float first and then go through FloatToInt, so NaN and out-of-range values are handled
 * in one place. Nothing here keeps state, so calls can come in any order.
 */
#include "engine/util/Math.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

namespace engine {

int FloatToInt(float v) {
    // 2^31 is exact in float; every float below it in magnitude truncates into range.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(v)) return 0;
    if (v >= kLimit) return std::numeric_limits<int>::max();
    if (v <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// nearbyint rounds halves to even under the default rounding mode, which the game never changes.
int RoundToInt(float v) { return FloatToInt(std::nearbyint(v)); }
int FloorToInt(float v) { return FloatToInt(std::floor(v)); }
int CeilToInt(float v) { return FloatToInt(std::ceil(v)); }

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t^2 - 2t^3 has zero slope at both ends: t = 0.25 gives 0.15625, t = 0.5 gives 0.5.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 1e-5f ? Vec2{x / length, y / length} : Vec2{};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha stays 1 for the seven-character form, whose loop ends after three channels.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        // from_chars stops at the first character that is no hex digit, so the end check is what
        // rejects "1G".
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
