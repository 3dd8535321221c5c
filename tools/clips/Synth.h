#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace clips {

enum class Wave { Sine, Triangle, Square, Saw };

// How a sound swells and dies: a linear attack, then an exponential decay with time constant
// `decay` seconds (0 holds full level); every sound fades out over its last 5 ms, so nothing clicks.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
};

// A vowel as its two lowest formants, in Hz.
struct Vowel {
    float f1, f2;
};

// A mono buffer that sounds are added into. A looping buffer wraps what runs past its end back to
// its start, so the loop joins itself without a seam.
class Synth {
public:
    static constexpr int kRate = 44100;

    Synth(float seconds, std::uint32_t seed, bool loop = false);

    // A tone gliding exponentially from f0 to f1, with optional vibrato.
    void Tone(float at, float length, float f0, float f1, Wave wave, float amp, Envelope env = {}, float vibratoHz = 0,
              float vibratoDepth = 0);
    // Noise between two corner frequencies (one-pole filters), its band sweeping to low1/high1.
    void Noise(float at, float length, float amp, float low0, float high0, float low1, float high1, Envelope env = {});
    void Noise(float at, float length, float amp, float low, float high, Envelope env = {}) {
        Noise(at, length, amp, low, high, low, high, env);
    }
    // A struck bell or bar: inharmonic partials that die at their own rates.
    void Bell(float at, float frequency, float amp, float decay, bool metallic = false);
    // A voiced sound (pet voices): a buzz at a pitch following the contour, shaped by two formants
    // moving from one vowel to the other.
    void Voice(float at, float length, const std::vector<float>& pitch, Vowel from, Vowel to, float amp,
               float roughness = 0);
    // A plucked note for melodies: a soft triangle with a quick decay.
    void Note(float at, float length, int midi, float amp);

    void Normalize(float peak);
    const std::vector<float>& samples() const { return buffer; }
    float Random(float lo, float hi);

private:
    void Add(long index, float value);
    float EnvelopeAt(float t, float length, const Envelope& env) const;

    std::vector<float> buffer;
    bool wraps;
    std::mt19937 rng;
};

float MidiToHz(int midi);

}  // namespace clips
