#pragma once

#include <functional>

// Whether a care action holds the room, as pet care tells it: meanwhile the pet ignores taps and
// the camera does not pan. Pet care fills `running` when it registers, and empties it when the
// game's static state resets; unset, none runs.
struct CareAction {
    static inline std::function<bool()> running;

    static bool Running() { return running && running(); }
};
