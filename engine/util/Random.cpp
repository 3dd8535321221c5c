/*
 * Draws random numbers from one shared generator, or from queues of scripted values when a test
 * has filled them. Integer ranges go through Below, while float results and points go through
 * NextUnit. Ints and floats have separate queues, and a scripted draw leaves the generator where
 * it was. State() owns all of this and registers the reset that replays the last seed.
 */
#include "engine/util/Random.h"

#include <deque>
#include <random>
#include <string>

#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {
namespace {

struct RandomState {
    // Two draws of random_device fill the low and high 32 bits.
    std::uint64_t seed = std::random_device{}() | (std::uint64_t{std::random_device{}()} << 32);
    std::mt19937_64 generator{seed};
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
};

RandomState& State() {
    static RandomState state;
    // A function-local static runs its initialiser once, so repeated calls of State() add one
    // reset only.
    static const bool resetRegistered = [] {
        StaticState::OnReset([] {
            state.generator.seed(state.seed);
            state.scriptedInts.clear();
            state.scriptedFloats.clear();
        });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

// A uniform value in [0, span) for 1 <= span <= 2^32, by multiply-and-reject (no modulo bias).
std::uint64_t Below(std::mt19937_64& generator, std::uint64_t span) {
    unsigned __int128 product = static_cast<unsigned __int128>(generator()) * span;
    auto low = static_cast<std::uint64_t>(product);
    // The threshold is below span, so a low half of at least span is accepted without the costly
    // division.
    if (low < span) {
        // This is 2^64 mod span. For span 6 it is 4, so products with a low half of 0 to 3 are
        // drawn again and each result keeps the same share.
        const std::uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(generator()) * span;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

// 24 random bits over 2^24 - 1 steps, so 0 and 1 are both exact results.
float NextUnit() {
    RandomState& state = State();
    if (!state.scriptedFloats.empty()) {
        const float t = state.scriptedFloats.front();
        state.scriptedFloats.pop_front();
        if (t >= 0.0f && t <= 1.0f) return t;
        // NaN fails both comparisons in Clamp and would pass through it, so it is turned into 0
        // here.
        const float used = std::isnan(t) ? 0.0f : Clamp01(t);
        Log::Warning("Random: scripted draw " + std::to_string(t) + " is outside [0, 1], using " +
                     std::to_string(used));
        return used;
    }
    // The shift keeps the top 24 bits, which a float holds exactly.
    return static_cast<float>(state.generator() >> 40) / 16777215.0f;
}

// Rejection from the square or cube keeps the point uniform and its length at most 1.
template <std::size_t N>
void PointInsideBall(float (&point)[N]) {
    for (;;) {
        float lengthSquared = 0;
        for (float& axis : point) {
            // Maps [0, 1] to [-1, 1]. Scripted draws are used up one per axis, also by rejected
            // points: 1 and 1 give a squared length of 2, and the loop draws again.
            axis = 2.0f * NextUnit() - 1.0f;
            lengthSquared += axis * axis;
        }
        if (lengthSquared <= 1.0f) return;
    }
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    RandomState& state = State();
    // Kept so that a reset restarts from this seed. Scripted draws still queued stay queued.
    state.seed = seed;
    state.generator.seed(seed);
}

int Random::Range(int a, int b) {
    RandomState& state = State();
    if (!state.scriptedInts.empty()) {
        const int scripted = state.scriptedInts.front();
        state.scriptedInts.pop_front();
        // The upper end is exclusive: a scripted 5 for Range(0, 3) becomes 2. An empty range gives
        // a.
        const int used = Clamp(scripted, a, b > a ? b - 1 : a);
        if (used != scripted) {
            Log::Warning("Random: scripted draw " + std::to_string(scripted) + " is outside [" + std::to_string(a) +
                         ", " + std::to_string(b) + "), using " + std::to_string(used));
        }
        return used;
    }
    // An empty range returns without advancing the generator.
    if (b <= a) return a;
    // Subtracted in 64 bits because the width can exceed int, up to 2^32 - 1.
    const auto span = static_cast<std::uint64_t>(std::int64_t{b} - std::int64_t{a});
    return static_cast<int>(std::int64_t{a} + static_cast<std::int64_t>(Below(state.generator, span)));
}

float Random::Range(float a, float b) { return std::lerp(a, b, NextUnit()); }

float Random::Value() { return NextUnit(); }

Vec2 Random::InsideUnitCircle() {
    float point[2];
    PointInsideBall(point);
    return {point[0], point[1]};
}

Vec3 Random::InsideUnitSphere() {
    float point[3];
    PointInsideBall(point);
    return {point[0], point[1], point[2]};
}

void Random::Script(std::initializer_list<Draw> draws) {
    RandomState& state = State();
    for (const Draw& draw : draws) {
        if (const int* value = std::get_if<int>(&draw)) {
            state.scriptedInts.push_back(*value);
        } else {
            state.scriptedFloats.push_back(std::get<float>(draw));
        }
    }
}

}  // namespace engine
