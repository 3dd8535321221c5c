/*
 * Maps linear progress to eased progress with one closed formula per shape. ApplyEase clamps its
 * input, returns the two ends untouched and then picks the formula, with Bounce holding the only
 * shape made of more than two pieces. EnumNames exposes the name table used to read shapes from
 * data.
 */
#include "engine/anim/Ease.h"

#include <cmath>

#include "engine/util/Math.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal width factor n, each shifted to its own lowest point and raised so that
// neighbours meet at 1. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, giving
// 0.0156 + 0.75 = 0.7656.
float Bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The numbers are the enumerators' positions in Ease, so inserting or reordering a shape there
// means renumbering here.
constexpr EnumName kNames[] = {
    {"Linear", 0},  {"InSine", 1},    {"OutSine", 2},    {"InOutSine", 3},   {"InQuad", 4},
    {"OutQuad", 5}, {"InOutQuad", 6}, {"InCubic", 7},    {"OutCubic", 8},    {"InOutCubic", 9},
    {"InBack", 10}, {"OutBack", 11},  {"InOutBack", 12}, {"OutElastic", 13}, {"OutBounce", 14},
};

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = Clamp01(t);
    if (t == 0.0f || t == 1.0f) return t;  // the ends are exact whatever the shape
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The second half is the first turned about the middle: 0.25 gives 0.125 and 0.75
            // gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack:
            // Negative until t reaches kBack / (kBack + 1), about 0.63, so callers must accept
            // progress below 0.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::OutElastic:
            // The decaying wave has not quite died out at t = 1, where this would give about
            // 1.0005; the early return above hides that step.
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::OutBounce:
            return Bounce(t);
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

std::span<const EnumName> EnumNames(Ease) { return kNames; }

}  // namespace engine
