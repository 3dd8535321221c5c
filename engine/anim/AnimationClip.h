#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"

namespace engine {

class SceneObject;

// A float property keyed over time on the object at `path` below the animator ("" is its own).
struct FloatTrack {
    std::string path;
    std::string property;
    Curve curve;
};

// A reference (a sprite by path...) swapped at key times; it holds until the next key.
struct ReferenceKey {
    float time = 0;
    std::string value;
};

struct ReferenceTrack {
    std::string path;
    std::string property;
    std::vector<ReferenceKey> keys;  // sorted by time
};

// A call of a named hook on the animator's object when playback passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    // Only scene calls pass an object (the window a button opens); it lives for the call.
    SceneObject* objectParameter = nullptr;
};

// Keys of an animation state: property tracks, sprite swaps and events, over `length` seconds.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<FloatTrack> floats;
    std::vector<ReferenceTrack> references;
    std::vector<AnimationEvent> events;  // sorted by time

    // The key in force at `time` (the first key before it starts), or -1 without keys.
    static int KeyAt(const ReferenceTrack& track, float time);
};

}  // namespace engine
