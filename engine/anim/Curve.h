#pragma once

#include <span>
#include <vector>

#include "engine/assets/FieldBinder.h"

namespace engine {

// One key of a curve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    void Fields(FieldBinder& f) {
        f("time", time);
        f("value", value);
        f("inTangent", inTangent);
        f("outTangent", outTangent);
    }
};

// What a curve does outside its keys: hold the end value, or start over.
enum class CurveWrap { Clamp, Loop };
std::span<const EnumName> EnumNames(CurveWrap);  // "clamp", "loop"

// An editable Hermite curve. Keys stay sorted by time; outside them the ends clamp or loop.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys, CurveWrap wrap = CurveWrap::Clamp);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    // The time of the last key, 0 for a curve without keys.
    float LastKeyTime() const { return keyList.empty() ? 0.0f : keyList.back().time; }

    // Inserts a key in time order; a key at an existing time replaces it. Returns its index.
    int AddKey(Keyframe key);
    void MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keyList; }

    // A curve set on a scene object: its keys and ends.
    void Fields(FieldBinder& fields);

    CurveWrap wrap = CurveWrap::Clamp;

private:
    void Sort();
    std::vector<Keyframe> keyList;
};

}  // namespace engine
