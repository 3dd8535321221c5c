#pragma once

#include <cstdint>
#include <initializer_list>
#include <variant>

#include "engine/util/Math.h"

namespace engine {

// The one shared random generator of the game (main thread only). A 64-bit Mersenne Twister with
// our own mapping to ranges, so a seed gives the same rolls on every machine and standard library.
// A process starts from a seed of its own; StaticState::ResetAll restarts the sequence from the
// last seed and drops any scripted draws.
class Random {
public:
    // A scripted draw: an int answers the next integer Range; a float is the draw in [0, 1]
    // behind the next float result (Value, float Range, one axis of a point inside the circle
    // or sphere).
    using Draw = std::variant<int, float>;

    static void Seed(std::uint64_t seed);

    // Uniform in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Uniform between a and b, both reachable.
    static float Range(float a, float b);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform over the disc / ball of radius 1.
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();

    // Queues the next draws for a test, ints and floats each in their own order. A scripted int
    // outside the asked range, or a float outside [0, 1], is brought into it with a warning.
    static void Script(std::initializer_list<Draw> draws);
};

}  // namespace engine
