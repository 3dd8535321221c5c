#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Small float math for the game. Everything stays in float: step counts the game accumulates
// (t += 0.04f) must land on the same step as they always have.
namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Never undefined when lo > hi (std::clamp is): the lower bound wins first.
template <class T>
constexpr T Clamp(T v, T lo, T hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// t is clamped to [0, 1]; both ends are exact.
inline float Lerp(float a, float b, float t) { return std::lerp(a, b, Clamp01(t)); }

// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

// Truncates towards zero; NaN gives 0 and values beyond int saturate.
int FloatToInt(float v);
// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);

// Balances and server quantities stop at the type's limits instead of wrapping.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > T{0} ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSub(T a, T b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > T{0} ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// a % n with the sign of a; 0 for n == 0 (an empty list) and for n == -1.
constexpr int SafeMod(int a, int n) { return n == 0 || n == -1 ? 0 : a % n; }

// The index as a size when 0 <= i < size; nothing for an empty list or an id of -1.
constexpr std::optional<std::size_t> SafeIndex(std::size_t size, std::int64_t i) {
    if (i < 0 || static_cast<std::uint64_t>(i) >= size) return std::nullopt;
    return static_cast<std::size_t>(i);
}

// Equal within a relative 1e-6 or a few float epsilons near zero.
bool Approximately(float a, float b);
// Steps from current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// Hermite ease between from and to; t is clamped to [0, 1].
float SmoothStep(float from, float to, float t);

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // A vector too short to have a direction normalises to zero rather than to NaN.
    Vec2 Normalized() const;
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t)}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Channels 0..1. Color{r, g, b} is opaque.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr bool operator==(const Color&) const = default;

    // "#RRGGBB" or "#RRGGBBAA", either case; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    static Color Lerp(Color from, Color to, float t) {
        return {engine::Lerp(from.r, to.r, t), engine::Lerp(from.g, to.g, t), engine::Lerp(from.b, to.b, t),
                engine::Lerp(from.a, to.a, t)};
    }
};

}  // namespace engine
