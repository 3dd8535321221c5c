/*
 * Stores keys and evaluates a cubic Hermite curve through them. Loading, construction and editing
 * all leave keyList ordered by time, because AddKey and Evaluate find their place by binary
 * search. Evaluate first brings the time into the key range, then blends the values and slopes of
 * the two surrounding keys.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Log.h"

namespace engine {

std::span<const EnumName> EnumNames(CurveWrap) {
    static constexpr EnumName names[] = {{"clamp", 0}, {"loop", 1}};
    return names;
}

void Curve::Fields(FieldBinder& fields) {
    fields("keys", keyList);
    fields("wrap", wrap);
    Sort();  // keys may come in any order
}

Curve::Curve(std::vector<Keyframe> keys, CurveWrap wrap) : wrap(wrap), keyList(std::move(keys)) { Sort(); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Two ends at one time would divide by zero, so the slope falls back to 0. From (0, 2) to (4,
    // 10) it is 2, and equal slopes on both keys make the blend a straight line.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void Curve::Sort() {
    // Stable, so keys that share a time keep their given order and the jump between them keeps its
    // direction.
    std::stable_sort(keyList.begin(), keyList.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int Curve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keyList.begin(), keyList.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keyList.end() && at->time == key.time) {
        *at = key;
    } else {
        at = keyList.insert(at, key);
    }
    return static_cast<int>(at - keyList.begin());
}

void Curve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= static_cast<int>(keyList.size())) {
        Log::Warning("Curve: no key " + std::to_string(index) + " to move");
        return;
    }
    keyList[static_cast<std::size_t>(index)] = key;
    // The key may land at another index, so the caller's index can be stale afterwards. Unlike
    // AddKey, moving onto an occupied time keeps both keys.
    Sort();
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= static_cast<int>(keyList.size())) {
        Log::Warning("Curve: no key " + std::to_string(index) + " to remove");
        return;
    }
    keyList.erase(keyList.begin() + index);
}

float Curve::Evaluate(float time) const {
    if (keyList.empty()) return 0.0f;
    if (keyList.size() == 1) return keyList.front().value;
    const float first = keyList.front().time;
    const float last = keyList.back().time;
    if (wrap == CurveWrap::Loop && last > first) {
        // fmod keeps the sign of its first argument, so times before the first key need one more
        // period. With keys from 1 to 3, time 0.5 gives 1 - 0.5 = 0.5, then 2.5.
        time = first + std::fmod(time - first, last - first);
        if (time < first) time += last - first;
    }
    if (!(time > first)) return keyList.front().value;  // NaN lands here too
    if (time >= last) return keyList.back().value;

    // Here time lies strictly between the first and last key, so the search can return neither
    // begin nor end, and next - 1 is valid.
    auto next =
        std::upper_bound(keyList.begin(), keyList.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    // A key with an infinite slope holds its value up to the next key (a step).
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float t = (time - k0.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Slopes are per unit of time while t runs from 0 to 1 over the segment, hence the factor
    // span.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine
