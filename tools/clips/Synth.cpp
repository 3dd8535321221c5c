/*
 * Builds a sound by adding layers into one sample buffer. Tone, Noise and Voice compute samples,
 * shape them with EnvelopeAt and mix them in through Add, while Bell and Note are made of several
 * Tones. Add also decides what happens past the ends: a looping sound wraps round, and other
 * sounds drop the sample. Random, Noise and Voice draw from one generator, so the order of those
 * calls affects the result. Normalize belongs after the last layer.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace clips {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kFade = 0.005f;

// Only the fraction of the phase counts, so it may grow without limit. The square wave stays at
// 0.7 while the other shapes reach 1.
float Oscillator(Wave wave, float phase) {  // phase in cycles
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Triangle:
            return 4 * std::fabs(p - 0.5f) - 1;
        case Wave::Square:
            return p < 0.5f ? 0.7f : -0.7f;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}

// A two-pole resonant band-pass (state-variable), for formants.
struct BandPass {
    float low = 0, band = 0;
    float Step(float in, float frequency, float q) {
        // Capping the frequency at a sixth of the sample rate keeps this factor at 1 or less,
        // since 2 sin(pi/6) is 1. Larger factors could make the filter unstable.
        const float f = 2 * std::sin(kPi * std::min(frequency, Synth::kRate / 6.0f) / Synth::kRate);
        low += f * band;
        const float high = in - low - band / q;
        band += f * high;
        return band;
    }
};

}  // namespace

// Note 69 is 440 Hz and twelve notes double the frequency, so 81 is 880 Hz.
float MidiToHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// The minimum length keeps the buffer from being empty, which Add relies on when it divides by the
// size.
Synth::Synth(float seconds, std::uint32_t seed, bool loop)
    : buffer(static_cast<std::size_t>(std::max(0.01f, seconds) * kRate), 0.0f), wraps(loop), rng(seed) {}

float Synth::Random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

void Synth::Add(long index, float value) {
    const long n = static_cast<long>(buffer.size());
    // Adding n after the first remainder handles negative positions: with 100 samples, -1 becomes
    // 99.
    if (wraps) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) buffer[static_cast<std::size_t>(index)] += value;
}

float Synth::EnvelopeAt(float t, float length, const Envelope& env) const {
    float level = env.attack > 0 && t < env.attack ? t / env.attack : 1.0f;
    // Decay is a time constant: the level falls to about 37 percent after that many seconds. A
    // decay of 0 means the level holds.
    if (env.decay > 0 && t > env.attack) level *= std::exp(-(t - env.attack) / env.decay);
    // A layer that fills a whole loop runs on through the seam: it must not fade there.
    const bool fillsLoop = wraps && length * kRate >= static_cast<float>(buffer.size()) - 1;
    // The last 5 ms ramp down to 0 so a cut-off wave does not click. With 2 ms left the factor is
    // 0.4.
    if (!fillsLoop && t > length - kFade) level *= std::max(0.0f, (length - t) / kFade);
    return level;
}

void Synth::Tone(float at, float length, float f0, float f1, Wave wave, float amp, Envelope env, float vibratoHz,
                 float vibratoDepth) {
    const long start = std::lround(at * kRate);
    const long count = std::lround(length * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The glide is even in pitch and not in Hz: from 200 to 800 Hz it passes 400 halfway. Both
        // frequencies must be above 0 for the ratio and power to work.
        float f = f0 * std::pow(f1 / f0, t / length);
        if (vibratoHz > 0) f *= 1 + vibratoDepth * std::sin(2 * kPi * vibratoHz * t);
        // Summing small steps keeps the wave continuous while the frequency changes. Computing f
        // times t directly would make the phase jump.
        phase += f / kRate;
        Add(start + i, amp * EnvelopeAt(t, length, env) * Oscillator(wave, static_cast<float>(phase)));
    }
}

void Synth::Noise(float at, float length, float amp, float low0, float high0, float low1, float high1, Envelope env) {
    const long start = std::lround(at * kRate);
    const long count = std::lround(length * kRate);
    std::uniform_real_distribution<float> white(-1, 1);
    float lowState = 0, highState = 0;
    // Settle the filters first, so the noise does not swell in from silence.
    for (int i = 0; i < 512; ++i) {
        const float aHigh = 1 - std::exp(-2 * kPi * high0 / kRate);
        const float aLow = 1 - std::exp(-2 * kPi * low0 / kRate);
        highState += aHigh * (white(rng) - highState);
        lowState += aLow * (highState - lowState);
    }
    // Noise that fills a loop runs on past the seam and fades across it, or the join would click.
    const long overlap = wraps && count >= static_cast<long>(buffer.size()) - 1 ? kRate / 20 : 0;
    for (long i = 0; i < count + overlap; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float k = std::min(1.0f, t / length);
        const float low = low0 + (low1 - low0) * k, high = high0 + (high1 - high0) * k;
        const float aHigh = 1 - std::exp(-2 * kPi * high / kRate);
        const float aLow = 1 - std::exp(-2 * kPi * low / kRate);
        highState += aHigh * (white(rng) - highState);  // below `high`
        lowState += aLow * (highState - lowState);      // what lies below `low`, taken away
        float join = 1;
        // The start fades in while the tail, wrapped onto the same samples, fades out. The two
        // weights add up to 1: a quarter of the way in they are 0.25 and 0.75.
        if (overlap > 0 && i < overlap) join = static_cast<float>(i) / static_cast<float>(overlap);
        if (overlap > 0 && i >= count) join = 1 - static_cast<float>(i - count) / static_cast<float>(overlap);
        Add(start + i, amp * 2.5f * join * EnvelopeAt(std::min(t, length), length, env) * (highState - lowState));
    }
}

void Synth::Bell(float at, float frequency, float amp, float decay, bool metallic) {
    static const float kBar[] = {1.0f, 2.76f, 5.40f, 8.93f};
    static const float kMetal[] = {1.0f, 1.59f, 2.14f, 2.30f, 2.65f, 3.56f};
    const float* ratios = metallic ? kMetal : kBar;
    const int partials = metallic ? 6 : 4;
    for (int p = 0; p < partials; ++p) {
        const float f = frequency * ratios[p];
        // Stops below half the sample rate, above which a partial would fold back as a false
        // pitch. The ratios rise, so the remaining ones would be too high as well.
        if (f > kRate / 2.5f) break;
        const float level = amp / static_cast<float>(p + 1);
        // Higher partials are quieter and die sooner, as in a struck bar. After four decay times
        // the lowest one is down to about 2 percent.
        Tone(at, decay * 4, f, f, Wave::Sine, level, {0.001f, decay / (1 + p * 0.6f)});
    }
}

void Synth::Voice(float at, float length, const std::vector<float>& pitch, Vowel from, Vowel to, float amp,
                  float roughness) {
    const long start = std::lround(at * kRate);
    const long count = std::lround(length * kRate);
    BandPass first, second;
    std::uniform_real_distribution<float> white(-1, 1);
    double phase = 0;
    const Envelope env{0.02f, 0};
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float k = t / length;
        // Pitch follows the contour's points spread evenly over the sound.
        const float pos = k * static_cast<float>(pitch.size() - 1);
        // With four points, the halfway moment gives position 1.5: index 1, blended half and half
        // with point 2. The limit keeps the index on the last point at the end.
        const std::size_t j = std::min(static_cast<std::size_t>(pos), pitch.size() - 1);
        const float frac = pos - static_cast<float>(j);
        const float f = j + 1 < pitch.size() ? pitch[j] + (pitch[j + 1] - pitch[j]) * frac : pitch[j];
        phase += f / kRate;
        const float buzz = Oscillator(Wave::Saw, static_cast<float>(phase)) + roughness * white(rng);
        const float f1 = from.f1 + (to.f1 - from.f1) * k, f2 = from.f2 + (to.f2 - from.f2) * k;
        // The same buzz goes through two filters side by side, one for each resonance of the
        // vowel. Each keeps its own state from sample to sample.
        const float shaped = first.Step(buzz, f1, 6) + 0.6f * second.Step(buzz, f2, 8);
        // Syllables swell and fall away rather than switching on.
        const float swell = std::sin(kPi * std::min(1.0f, k * 1.15f));
        Add(start + i, amp * 0.5f * swell * EnvelopeAt(t, length, env) * shaped);
    }
}

void Synth::Note(float at, float length, int midi, float amp) {
    const float f = MidiToHz(midi);
    Tone(at, length, f, f, Wave::Triangle, amp, {0.004f, 0.35f});
    Tone(at, length, f * 2, f * 2, Wave::Sine, amp * 0.25f, {0.002f, 0.15f});
}

void Synth::Normalize(float peak) {
    float top = 0;
    for (float s : buffer) top = std::max(top, std::fabs(s));
    // A silent buffer is left alone, as scaling it would divide by 0.
    if (top <= 0) return;
    for (float& s : buffer) s *= peak / top;
}

}  // namespace clips
