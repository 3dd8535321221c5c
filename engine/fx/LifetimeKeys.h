#pragma once

#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/util/Math.h"

namespace engine {

// A value over a particle's life (0 at birth, 1 at death): straight lines between keys, the end
// keys held beyond them. No keys: the fallback.
template <class T>
struct LifetimeKeys {
    struct Key {
        float time = 0;
        T value{};
        void Fields(FieldBinder& f) {
            f("time", time);
            f("value", value);
        }
    };
    std::vector<Key> keys;  // sorted by time

    T Evaluate(float t, T fallback) const {
        if (keys.empty()) return fallback;
        if (t <= keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                return Blend(a.value, b.value, b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f);
            }
        }
        return keys.back().value;
    }
    void Fields(FieldBinder& f) { f("keys", keys); }

private:
    static float Blend(float a, float b, float t) { return Lerp(a, b, t); }
    static Color Blend(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
};

}  // namespace engine
