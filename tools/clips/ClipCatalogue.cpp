/*
 * Turns a clip's name into a finished sound. Render hashes the name into a seed, Make compares the
 * name with a long chain of families and layers tones, noise and bells into a Synth, and the
 * result is then scaled to a common peak. The first family that matches returns, so the order of
 * the tests is part of the behaviour and narrow names must stay above broad prefixes. A digit in
 * the name shifts the pitch or timing within many families, while the seed varies details such as
 * key, tempo and random placement.
 */
#include "ClipCatalogue.h"

#include <cctype>
#include <map>

#include "core/sound/SoundClipNames.h"

namespace clips {

namespace {

// This is the 32-bit FNV-1a hash: xor the byte in, then multiply, with unsigned overflow wrapping
// as intended. Reading bytes as unsigned char keeps those above 127 from being sign-extended.
// Changing it would reseed every clip and so alter their sounds.
std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// The search is case-sensitive, which is why callers sometimes test two spellings, such as "open"
// and "OPEN".
bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
// With a start position of 0, rfind can match only at the beginning, so it does not scan the rest
// of the name.
bool Starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// The round-robin or numbered variant: the last digit of the name (0 when none).
int Variant(const std::string& name) {
    // Reads from the end and stops at the first digit, so "HEY_2" gives 2 and "Whiskerly_2_c" also
    // gives 2. Only one digit counts: a name ending in 12 is variant 2, and one ending in 10 is
    // variant 0.
    for (auto it = name.rbegin(); it != name.rend(); ++it) {
        if (std::isdigit(static_cast<unsigned char>(*it))) return *it - '0';
    }
    return 0;
}

// Variants a few semitones apart, so repeated taps do not sound mechanical.
float Detune(int variant) {
    // Entries 0 and 1 are equal, so a name without a digit sounds at the same pitch as variant 1.
    // The factor 1.06 is about one semitone up.
    static const float kSteps[] = {1.0f, 1.0f, 1.06f, 0.94f, 1.12f, 0.89f, 1.19f, 0.84f, 1.26f, 0.8f};
    // The remainder lets callers pass an offset variant: 9 + 3 is 12, which reads entry 2. The
    // argument must not be negative.
    return kSteps[variant % 10];
}

// Picks the material from a word in the name and layers short sounds at time 0. METAL_SOFT has to
// be tested before SOFT, because it contains that word and would otherwise get the dull thud.
void Tap(Synth& s, const std::string& name, float k) {
    if (Has(name, "DUST")) {
        s.Noise(0, 0.18f, 0.5f, 1500 * k, 9000, {0.003f, 0.04f});
    } else if (Has(name, "HARD")) {
        s.Noise(0, 0.05f, 0.7f, 2000, 8000, {0.0005f, 0.008f});
        s.Tone(0, 0.12f, 1200 * k, 900 * k, Wave::Sine, 0.5f, {0.001f, 0.03f});
    } else if (Has(name, "METAL_LOUD")) {
        s.Bell(0, 620 * k, 0.9f, 0.12f, true);
        s.Noise(0, 0.03f, 0.5f, 3000, 10000, {0.0005f, 0.006f});
    } else if (Has(name, "METAL_SOFT")) {
        s.Bell(0, 880 * k, 0.4f, 0.06f, true);
    } else if (Has(name, "POOP")) {
        s.Tone(0, 0.22f, 300 * k, 90 * k, Wave::Sine, 0.8f, {0.005f, 0.08f});
        s.Noise(0, 0.2f, 0.35f, 80, 900, {0.01f, 0.06f});
    } else if (Has(name, "POP")) {
        // The pitch rises from 500 to 1400 Hz within 0.08 s, while the thuds around it fall.
        s.Tone(0, 0.08f, 500 * k, 1400 * k, Wave::Sine, 0.8f, {0.001f, 0.025f});
    } else if (Has(name, "SOFT")) {
        s.Tone(0, 0.14f, 180 * k, 120 * k, Wave::Sine, 0.8f, {0.003f, 0.04f});
        s.Noise(0, 0.06f, 0.2f, 100, 1200, {0.002f, 0.02f});
    } else {  // squishy
        // A fast 28 Hz vibrato of 18 percent gives the wobble: at 260 Hz the pitch swings about 47
        // Hz each way.
        s.Tone(0, 0.25f, 260 * k, 180 * k, Wave::Triangle, 0.7f, {0.01f, 0.08f}, 28, 0.18f);
        s.Noise(0, 0.2f, 0.25f, 200, 1500, {0.02f, 0.06f});
    }
}

// Two bells, the second 0.07 s later and about a musical fourth higher. From 988 Hz it rings at
// about 1319 Hz.
void Coin(Synth& s, float f, float k) {
    s.Bell(0, f * k, 0.6f, 0.12f);
    s.Bell(0.07f, f * 1.335f * k, 0.7f, 0.2f);
}

// Each note lasts 0.8 s however short the step is, so the notes overlap and pile up into a chord.
// With a step of 0.12 the fifth note starts 0.48 s after the first.
void Arpeggio(Synth& s, float at, const std::vector<int>& notes, float step, float amp) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        s.Note(at + step * static_cast<float>(i), 0.8f, notes[i], amp);
    }
}

// The bass, chords and melody of a tune in 4/4 at `bpm`; `bars` of the pattern from `bar`.
void Tune(Synth& s, float bpm, int root, int bars, int firstBar, float amp, bool sparkle) {
    const float beat = 60.0f / bpm;
    // Semitones above the root, one row for each bar, repeating after four bars.
    static const int kChords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}};  // I vi IV V
    // Four notes for each chord, in the same order as the rows above. Bar 3 plays 19, 17, 14, 11
    // over the last chord.
    static const int kMelody[16] = {12, 14, 16, 19, 16, 14, 12, 9, 14, 16, 17, 21, 19, 17, 14, 11};
    for (int b = 0; b < bars; ++b) {
        // Two counters run side by side: b places the bar in time from 0, and bar picks the chord
        // and melody. With firstBar 2, the sound opens on the third chord.
        const int bar = firstBar + b;
        const int* chord = kChords[bar % 4];
        const float t = static_cast<float>(b) * 4 * beat;
        s.Tone(t, beat * 3.8f, MidiToHz(root - 12 + chord[0]), MidiToHz(root - 12 + chord[0]), Wave::Triangle,
               amp * 0.7f, {0.01f, 0.9f});
        for (int n = 0; n < 3; ++n) s.Note(t + beat * 2, beat * 2, root + chord[n], amp * 0.35f);
        for (int q = 0; q < 4; ++q) {
            // A melody note lasts one and a half beats and so overlaps the next one. In a looping
            // Synth the last note's tail wraps round into the opening beat.
            s.Note(t + q * beat, beat * 1.5f, root + kMelody[(bar * 4 + q) % 16], amp * 0.6f);
            // The bell falls between beats, two octaves above the root, stepping through chord
            // notes 0, 1, 2 and then 0 again.
            if (sparkle) s.Bell(t + q * beat + beat / 2, MidiToHz(root + 24 + chord[q % 3]), amp * 0.12f, 0.1f);
        }
    }
}

// Rising noise swells over 70 percent of its length while its band climbs. The falling form starts
// almost at once and dies away as the band drops.
void Swoosh(Synth& s, float at, float length, bool rising, float amp) {
    if (rising) {
        s.Noise(at, length, amp, 300, 1200, 2000, 9000, {length * 0.7f, 0});
    } else {
        s.Noise(at, length, amp, 2000, 9000, 200, 1000, {0.01f, length * 0.4f});
    }
}

void Portal(Synth& s, float length, bool rising, float amp) {
    // Opening glides up two octaves, 180 to 720 Hz, and closing glides down from 720 to 160 Hz.
    const float f0 = rising ? 180.0f : 720.0f, f1 = rising ? 720.0f : 160.0f;
    s.Tone(0, length, f0, f1, Wave::Sine, amp, {0.05f, 0}, 7, 0.05f);
    // A quieter layer a fifth above follows the same glide. Its vibrato runs at 5 Hz against 7
    // below, so the two drift in and out of step.
    s.Tone(0, length, f0 * 1.5f, f1 * 1.5f, Wave::Triangle, amp * 0.4f, {0.08f, 0}, 5, 0.08f);
    Swoosh(s, 0, length, rising, amp * 0.5f);
}

// Pet voices: pitch contours and vowels that tell the words apart.
struct VoiceLine {
    float length;
    // Frequencies in Hz, spread evenly over the length. At least one is needed, as Synth::Voice
    // counts the gaps between them by subtracting 1 from the size.
    std::vector<float> pitch;
    Vowel from, to;
    // How much noise is mixed into the buzz: 0 is a clear voice, and MAD uses 0.35 for a rasp.
    float roughness;
};

// Keys are clip names without their "MH_VOX_" prefix. The table is built on the first call and
// shared by later ones.
const std::map<std::string, VoiceLine>& Voices() {
    // The two resonant frequencies, in Hz, that make each vowel. A line glides from its first
    // vowel to its second.
    static const Vowel A{800, 1200}, E{500, 1900}, I{300, 2300}, O{500, 900}, U{320, 800}, M{250, 700};
    static const std::map<std::string, VoiceLine> lines{
        {"AWW_1", {0.7f, {520, 480, 380}, A, O, 0.02f}},     {"AWW_2", {0.8f, {600, 560, 420}, A, U, 0.02f}},
        {"BYE", {0.45f, {420, 560, 470}, A, I, 0.0f}},       {"FOOIE", {0.5f, {480, 380, 330}, U, I, 0.05f}},
        {"HAPPY", {0.5f, {420, 650, 620, 760}, A, I, 0.0f}}, {"HEY_2", {0.3f, {500, 640}, E, I, 0.0f}},
        {"HEY_3", {0.35f, {560, 720, 600}, E, I, 0.0f}},     {"HEY", {0.28f, {450, 600}, E, E, 0.0f}},
        {"HMM", {0.6f, {300, 280, 320}, M, M, 0.0f}},        {"HUH_1", {0.35f, {330, 520}, A, U, 0.03f}},
        {"HUH_2", {0.4f, {300, 420, 600}, U, A, 0.03f}},     {"MAD", {0.5f, {260, 240, 200}, A, O, 0.35f}},
        {"YES", {0.35f, {460, 620, 430}, E, E, 0.0f}},
    };
    return lines;
}

// Each branch sizes its own Synth, fills it and returns. The loudness values matter only relative
// to each other within a clip, since Render rescales the result.
Synth Make(const std::string& name, std::uint32_t seed) {
    const int v = Variant(name);
    const float k = Detune(v);

    // Music and loops first: their names would match the families below.
    if (name == "MIRTHHOOFS_MUSIC_INTRO") {
        // Two bars of four beats at 112 beats a minute, about 4.29 s.
        Synth s(4 * 60.0f / 112 * 2, seed);
        // Starts at bar 2 of the pattern, so it plays the third and fourth chords and leads into
        // the first chord, where the loop begins.
        Tune(s, 112, 60, 2, 2, 0.5f, false);
        return s;
    }
    if (name == "MIRTHHOOFS_MUSIC_LOOP") {
        // The length is exactly four bars, about 8.57 s, so the wrap lands on a bar line and the
        // chord pattern starts again in time.
        Synth s(4 * 60.0f / 112 * 4, seed, true);
        Tune(s, 112, 60, 4, 0, 0.5f, false);
        return s;
    }
    if (name == "Logo_VL_Melodia") {  // the jingle of the splash
        Synth s(2.2f, seed);
        Arpeggio(s, 0, {67, 72, 76, 79, 84}, 0.12f, 0.6f);
        s.Bell(0.6f, MidiToHz(84), 0.5f, 0.4f);
        return s;
    }
    // Whole names are compared here because "BFD_LOOP_END" begins like "BFD_LOOP" but needs the
    // one-shot ending below.
    if (name == "BFD_LOOP" || name == "BFD_background_loop" || name == "NEW_PLIMT_LOOP" ||
        name == "BFD_loop_regalo_abierto" || name == "BFD_NEWCAT_LOOP_A" || name == "BFD_NEWCAT_LOOP_B") {
        // The seed gives a root from 62 to 66, a tempo of 96, 104, 112 or 120 and a first bar from
        // 0 to 2. A seed of 7 gives root 64, tempo 120 and bar 1, in a loop of 4 s.
        const int root = 62 + static_cast<int>(seed % 5);
        const float bpm = 96 + static_cast<float>(seed % 4) * 8;
        Synth s(4 * 60.0f / bpm * 2, seed, true);
        Tune(s, bpm, root, 2, static_cast<int>(seed % 3), 0.45f, true);
        return s;
    }
    if (name == "BFD_LOOP_END") {
        Synth s(1.6f, seed);
        // All four notes start together, making one held chord that closes the music.
        for (int n : {62, 66, 69, 74}) s.Note(0, 1.5f, n, 0.3f);
        s.Bell(0, MidiToHz(86), 0.3f, 0.5f);
        return s;
    }
    if (name == "NEW_PLIMT_INTRO" || name == "BFD_ITEM" || name == "BFD_MEMENTO" || name == "BFD_GOLD" ||
        name == "BFD_gato_nuevo" || name == "DAILY_REWARD" || name == "MINIGAME_SUCCESS" ||
        name == "Purchase_Success" || name == "P_PUZZLE_SOLVE" || name == "BFD_puzzle_destapado") {
        // Fanfares: a rising run to a held chord; each its own key and run.
        const int root = 58 + static_cast<int>(seed % 12);
        const bool soft = name == "BFD_MEMENTO";
        // Shifting the hash before taking the remainder uses other bits than the root does, so key
        // and speed vary separately. The step is 0.07 to 0.10 s, or 0.14 to 0.17 s for the soft
        // one.
        const float step = (soft ? 0.14f : 0.07f) + 0.01f * static_cast<float>((seed >> 4) % 4);
        Synth s(1.6f, seed);
        static const std::vector<int> kRuns[] = {{0, 4, 7, 12}, {0, 2, 4, 7, 12}, {0, 7, 4, 12}};
        std::vector<int> run;
        for (int n : kRuns[(seed >> 8) % 3]) run.push_back(root + n);
        Arpeggio(s, 0, run, step, soft ? 0.35f : 0.55f);
        // The chord enters one step after the run's last note. Four notes at 0.07 s put it at 0.28
        // s.
        const float hold = step * static_cast<float>(run.size());
        s.Bell(s.Random(0.3f, 0.8f), s.Random(1800, 2600), 0.15f, 0.1f);  // a sparkle of its own
        for (int n : {root + 12, root + 16, root + 19}) s.Note(hold, 1.1f, n, 0.3f);
        if (name == "BFD_GOLD" || name == "DAILY_REWARD") {
            // Six small bells, 0.08 s apart from 0.1 to 0.5 s, each at a random pitch between 1500
            // and 2300 Hz.
            for (int c = 0; c < 6; ++c) s.Bell(0.1f + c * 0.08f, 1500 + s.Random(0, 800), 0.25f, 0.08f);
        }
        return s;
    }

    if (Starts(name, "TAP_") || Starts(name, "P_CRYSTAL")) {
        Synth s(0.35f, seed);
        if (Starts(name, "P_CRYSTAL")) {
            s.Bell(0, 2400, 0.6f, 0.15f);
            s.Bell(0.01f, 3150, 0.3f, 0.1f);
        } else {
            Tap(s, name, k);
        }
        return s;
    }
    if (Starts(name, "Coin") || Starts(name, "COIN")) {
        Synth s(0.6f, seed);
        if (name == "Coin_get") {
            Arpeggio(s, 0, {83, 88, 95}, 0.06f, 0.4f);
            s.Bell(0.12f, MidiToHz(95), 0.5f, 0.2f);
        } else if (Has(name, "BOUNCE")) {
            // Both the digit and its detune move the pitch: variant 3 gives 2450 times 0.94, about
            // 2303 Hz.
            s.Bell(0, (2000 + 150.0f * v) * k, 0.5f, 0.05f, true);
        } else if (Has(name, "POCKET")) {
            Coin(s, 1320, 1);
            // A low falling tone under the second chime gives the coin a landing.
            s.Tone(0.12f, 0.15f, 160, 110, Wave::Sine, 0.6f, {0.003f, 0.04f});
        } else {
            Coin(s, 988, Detune(v + 1));
        }
        return s;
    }
    if (name == "Bell") {
        Synth s(2.5f, seed);
        s.Bell(0, 660, 0.8f, 0.5f);
        s.Bell(0.45f, 660, 0.6f, 0.5f);
        return s;
    }
    if (name == "Enter_Store") {
        Synth s(1.2f, seed);
        s.Bell(0, 1320, 0.5f, 0.25f);
        s.Bell(0.18f, 990, 0.5f, 0.3f);
        return s;
    }
    // Leaving out the first letter matches both "Portal" and "portal". The other two tests take
    // the spelling "Potal" and all capitals.
    if (Has(name, "ortal") || Has(name, "Potal") || Has(name, "PORTAL")) {
        const bool loop = Has(name, "Loop");
        const bool rising = Has(name, "Open") || Has(name, "OUT");
        Synth s(loop ? 2.0f : 1.1f, seed, loop);
        if (loop) {
            // Two seconds hold whole numbers of cycles: 440 of this tone, 662 of the next, and one
            // and two of their vibratos. Each wave therefore meets its own start at the seam; an
            // arbitrary frequency could click there.
            s.Tone(0, 2, 220, 220, Wave::Sine, 0.4f, {0.0f, 0}, 0.5f, 0.1f);
            s.Tone(0, 2, 331, 331, Wave::Triangle, 0.2f, {0.0f, 0}, 1.0f, 0.06f);
            s.Noise(0, 2, 0.15f, 400, 3000, {0.0f, 0});
        } else {
            Portal(s, 1.1f, rising, Has(name, "PORTAL") ? 0.6f : 0.45f);
        }
        return s;
    }
    if (Starts(name, "MH_VOX_")) {
        const auto& lines = Voices();
        // Position 7 is just past "MH_VOX_", so "MH_VOX_HEY_2" looks up "HEY_2". A word not in the
        // table gets a short, plain rising voice instead of failing.
        const auto it = lines.find(name.substr(7));
        const VoiceLine line =
            it != lines.end() ? it->second : VoiceLine{0.4f, {440, 500}, {500, 1500}, {500, 1500}, 0};
        Synth s(line.length + 0.05f, seed);
        s.Voice(0, line.length, line.pitch, line.from, line.to, 0.8f, line.roughness);
        return s;
    }
    if (Starts(name, "Meow") || name == "Whiskerly_2_c") {
        Synth s(0.7f, seed);
        const float base = name == "Meow_2" ? 620.0f : name == "Meow_1" ? 520.0f : 700.0f;
        // The contour is relative to the base. From 520 Hz it rises to 754, then falls through 624
        // to 442.
        s.Voice(0, 0.6f, {base, base * 1.45f, base * 1.2f, base * 0.85f}, {300, 2200}, {750, 1100}, 0.8f, 0.02f);
        return s;
    }
    if (name == "Purr") {
        Synth s(1.5f, seed, true);
        // At 48 Hz, 1.5 s is exactly 72 cycles, so the hum joins up at the loop's seam.
        s.Tone(0, 1.5f, 48, 48, Wave::Saw, 0.25f, {0.0f, 0}, 0, 0);
        // Forty puffs 0.0375 s apart fill the 1.5 s exactly, so the rhythm continues evenly across
        // the seam.
        for (int i = 0; i < 40; ++i) s.Noise(i * 0.0375f, 0.03f, 0.4f, 60, 500, {0.008f, 0.01f});
        return s;
    }
    if (Starts(name, "Bark") || name == "Double_Bark") {
        Synth s(name == "Double_Bark" ? 0.6f : 0.35f, seed);
        // Odd and even variants alternate between a higher and a lower dog: variant 1 gives 405 Hz
        // and variant 2 gives 430 times 0.9, or 387 Hz.
        const float f = (380 + 25.0f * static_cast<float>(v)) * (v % 2 ? 1.0f : 0.9f);
        for (float at : name == "Double_Bark" ? std::vector<float>{0, 0.27f} : std::vector<float>{0}) {
            s.Voice(at, 0.2f + 0.01f * static_cast<float>(v), {f * 1.2f, f, f * 0.7f}, {700, 1200}, {500, 1000}, 0.8f,
                    0.5f);
        }
        return s;
    }
    if (Starts(name, "Growl")) {
        Synth s(0.9f, seed);
        // A roughness above 1 makes the noise stronger than the voice's own buzz, which turns a
        // low pitch into a growl.
        s.Voice(0, 0.85f, {110, 100, 115, 95}, {500, 900}, {450, 850}, 0.9f, 1.2f);
        return s;
    }
    if (name == "Chomp") {
        Synth s(0.35f, seed);
        for (float at : {0.0f, 0.16f}) {
            s.Noise(at, 0.1f, 0.6f, 200, 2500, {0.002f, 0.03f});
            s.Tone(at, 0.1f, 220, 90, Wave::Sine, 0.5f, {0.002f, 0.03f});
        }
        return s;
    }
    if (name == "Pop_Open" || name == "Pop_Close" || name == "FISH_OPEN" || name == "FISH_CLOSE") {
        const bool open = Has(name, "pen") || Has(name, "OPEN");
        const float base = Has(name, "FISH") ? 260.0f : 480.0f;
        Synth s(0.15f, seed);
        // Closing plays the opening's glide backwards: 480 to 1056 Hz for the pop, and the reverse
        // when it shuts.
        s.Tone(0, 0.12f, open ? base : base * 2.2f, open ? base * 2.2f : base, Wave::Sine, 0.8f, {0.002f, 0.04f});
        return s;
    }
    if (Starts(name, "Puff") || name == "ITEM_POOF") {
        Synth s(0.45f, seed);
        // Only the band at the start follows the variant. All puffs end in the same 150 to 1500 Hz
        // band.
        s.Noise(0, 0.4f, 0.7f, 300 * k, 4000 * k, 150, 1500, {0.005f, 0.1f});
        if (name == "ITEM_POOF") s.Tone(0, 0.2f, 150, 60, Wave::Sine, 0.6f, {0.003f, 0.05f});
        return s;
    }
    if (name == "Share") {  // a shutter
        Synth s(0.25f, seed);
        s.Noise(0, 0.03f, 0.8f, 1500, 9000, {0.0005f, 0.01f});
        s.Noise(0.09f, 0.04f, 0.7f, 1000, 7000, {0.0005f, 0.012f});
        return s;
    }
    if (Starts(name, "RozIza")) {
        const bool open = Has(name, "Open");
        Synth s(0.8f, seed);
        Swoosh(s, 0, 0.5f, open, 0.4f);
        // The same three notes run up on opening, after the swoosh has begun, and down from the
        // first moment on closing.
        Arpeggio(s, open ? 0.25f : 0.0f, open ? std::vector<int>{76, 81, 88} : std::vector<int>{88, 81, 76}, 0.07f,
                 0.35f);
        return s;
    }
    if (name == "Cabin_Ambience") {
        Synth s(4.0f, seed, true);
        s.Noise(0, 4, 0.25f, 80, 700, {0.0f, 0});
        s.Tone(0, 4, 55, 55, Wave::Sine, 0.12f, {0.0f, 0}, 0.25f, 0.02f);
        // A bell can begin as late as 3.5 s and ring for 0.6 s, past the 4 s end. Because the
        // Synth loops, that tail carries on at the start.
        for (int i = 0; i < 5; ++i) s.Bell(s.Random(0, 3.5f), 1800 + s.Random(0, 900), 0.05f, 0.15f);
        return s;
    }
    if (Starts(name, "BFD_caja")) {  // the pet box shakes
        Synth s(0.6f, seed);
        // Higher variants knock more often within the same half second: variant 2 gives five
        // knocks, 0.1 s apart.
        const int knocks = 3 + v;
        for (int i = 0; i < knocks; ++i) {
            const float at = 0.5f * static_cast<float>(i) / static_cast<float>(knocks);
            s.Noise(at, 0.06f, 0.6f, 150, 2000, {0.001f, 0.015f});
            s.Tone(at, 0.06f, 170 + 20.0f * i, 130, Wave::Sine, 0.4f, {0.001f, 0.02f});
        }
        return s;
    }
    if (Starts(name, "BFD_open") || Starts(name, "BFD_close") || name == "BFD_regalo_entra" ||
        name == "BFD_NEWCAT_BUTTON_OPEN" || name == "BFD_NEWCAT_BUTTON_END") {
        // Names with neither spelling, such as "BFD_regalo_entra", take the falling form along
        // with the closing ones.
        const bool rising = Has(name, "open") || Has(name, "OPEN");
        Synth s(0.7f, seed);
        Swoosh(s, 0, 0.45f + 0.05f * v, rising, 0.5f);
        s.Tone(0, 0.5f, rising ? 300.0f * k : 900.0f * k, rising ? 900.0f * k : 300.0f * k, Wave::Triangle, 0.3f,
               {0.02f, 0.2f});
        if (Has(name, "END")) s.Bell(0.35f, 1760, 0.4f, 0.2f);
        return s;
    }
    if (Starts(name, "BFD_regalo_abierto")) {  // the gift bursts open
        Synth s(1.2f, seed);
        s.Noise(0, 0.3f, 0.6f, 500, 8000, {0.002f, 0.08f});
        Arpeggio(s, 0.1f, v == 2 ? std::vector<int>{79, 83, 86, 91} : std::vector<int>{76, 79, 84, 88}, 0.06f, 0.4f);
        return s;
    }
    if (name == "BFD_puzzle_pad") {
        Synth s(1.5f, seed);
        // A slow 0.3 s attack and a vibrato of only 0.4 percent make the four notes swell in as
        // one soft pad.
        for (int n : {57, 64, 69, 72})
            s.Tone(0, 1.5f, MidiToHz(n), MidiToHz(n), Wave::Triangle, 0.2f, {0.3f, 0.8f}, 4, 0.004f);
        return s;
    }
    if (name == "BFD_puzzle_piece" || Starts(name, "P_BrewhollowClick")) {
        Synth s(0.3f, seed);
        s.Noise(0, 0.03f, 0.7f, 800, 5000 * k, {0.0005f, 0.008f});
        s.Tone(0, 0.12f, 700 * k, 650 * k, Wave::Sine, 0.4f, {0.001f, 0.03f});
        if (name == "BFD_puzzle_piece") s.Bell(0.04f, 1568, 0.3f, 0.1f);
        return s;
    }
    if (name == "P_BREWHOLLOW_PUZZLE" || name == "FISH_ATTRACTION" || name == "FISHING_LOOP" || Starts(name, "WASH")) {
        const bool loop = name == "FISHING_LOOP";
        Synth s(loop ? 3.0f : 0.9f, seed, loop);
        // The loop gets neither attack nor decay, since a swell or a fade would be heard on each
        // repeat. Washing has a louder and much wider band than the others.
        s.Noise(0, loop ? 3.0f : 0.85f, Starts(name, "WASH") ? 0.45f : 0.2f, 150, Starts(name, "WASH") ? 5000 : 1200,
                {loop ? 0.0f : 0.05f, loop ? 0 : 0.4f});
        const int bubbles = loop ? 18 : 8;
        for (int i = 0; i < bubbles; ++i) {
            const float at = s.Random(0, loop ? 2.9f : 0.7f);
            // For this one clip later bubbles sit higher: one at 0.5 s has its random pitch
            // multiplied by 1.5. Each bubble then glides up by a factor of 1.8.
            const float f = s.Random(300, 900) * (name == "FISH_ATTRACTION" ? 1 + at : 1);
            s.Tone(at, 0.06f, f, f * 1.8f, Wave::Sine, 0.3f, {0.002f, 0.02f});
        }
        return s;
    }
    if (name == "P_FIZZMOOR_Shark") {
        Synth s(1.4f, seed);
        // The gaps shrink from 0.35 to 0.2 s, so the pulse speeds up. Notes before 0.5 s are at 40
        // and later ones a semitone higher.
        for (float at : {0.0f, 0.35f, 0.7f, 0.9f, 1.1f}) {
            s.Tone(at, 0.3f, MidiToHz(at < 0.5f ? 40 : 41), MidiToHz(at < 0.5f ? 40 : 41), Wave::Saw, 0.4f,
                   {0.01f, 0.15f});
        }
        return s;
    }
    if (name == "P_PUZZLE_FAIL") {
        Synth s(0.7f, seed);
        s.Tone(0, 0.25f, 330, 320, Wave::Square, 0.35f, {0.005f, 0});
        s.Tone(0.3f, 0.35f, 262, 240, Wave::Square, 0.35f, {0.005f, 0.2f});
        return s;
    }
    if (Starts(name, "BRUSH")) {
        Synth s(0.45f, seed);
        s.Noise(0, 0.4f, 0.5f, 2000 * k, 7000 * k, 1200 * k, 5000 * k, {0.15f, 0.15f});
        return s;
    }
    if (name == "FISHING_ROD") {
        Synth s(0.8f, seed);
        Swoosh(s, 0, 0.35f, false, 0.5f);
        // Six clicks, 0.06 s apart, begin as the swoosh ends.
        for (int i = 0; i < 6; ++i) s.Noise(0.35f + i * 0.06f, 0.02f, 0.4f, 2000, 6000, {0.0005f, 0.006f});
        return s;
    }
    if (Starts(name, "RING_")) {
        Synth s(0.5f, seed);
        if (name == "RING_TOSS") {
            Swoosh(s, 0, 0.4f, true, 0.45f);
        } else {
            s.Noise(0, 0.04f, 0.6f, 400, 4000, {0.0005f, 0.01f});
            s.Bell(0, 420 * Detune(v + 2), 0.5f, 0.06f);
        }
        return s;
    }
    if (Starts(name, "TARGET_")) {
        Synth s(0.5f, seed);
        if (name == "TARGET_AIM") {
            s.Tone(0, 0.08f, 1200, 1200, Wave::Square, 0.25f, {0.002f, 0});
            s.Tone(0.12f, 0.08f, 1600, 1600, Wave::Square, 0.25f, {0.002f, 0});
        } else if (name == "TARGET_SHOOT") {
            s.Tone(0, 0.25f, 1400, 200, Wave::Square, 0.4f, {0.002f, 0.1f});
        } else {
            s.Noise(0, 0.12f, 0.7f, 200, 3000, {0.001f, 0.03f});
            // Higher variants start higher, 370 Hz for variant 2, and all fall to 120 Hz.
            s.Tone(0, 0.2f, (250 + 60.0f * v), 120, Wave::Sine, 0.6f, {0.001f, 0.05f});
            s.Bell(0.02f, 900 * Detune(v + 3), 0.25f, 0.08f);
        }
        return s;
    }
    if (name == "this_is_not_real") {  // a glitch nobody should hear
        Synth s(0.5f, seed);
        for (int i = 0; i < 10; ++i) {
            const float f = s.Random(200, 2000);
            s.Tone(i * 0.045f, 0.04f, f, f, Wave::Square, 0.3f, {0.001f, 0});
        }
        return s;
    }
    // Anything else: a soft two-note chime of its own.
    Synth s(0.6f, seed);
    // The seed picks one of twelve notes from 72 to 83, and the second note is a fourth above it.
    // Two names can share a chime if their seeds leave the same remainder.
    const int note = 72 + static_cast<int>(seed % 12);
    s.Note(0, 0.5f, note, 0.4f);
    s.Note(0.12f, 0.45f, note + 5, 0.4f);
    return s;
}

}  // namespace

const std::vector<std::string>& ClipNames() {
    static const std::vector<std::string> names{
#define MIRTH_CLIP_NAME(name) #name,
        MIRTH_SOUND_CLIPS(MIRTH_CLIP_NAME)
#undef MIRTH_CLIP_NAME
    };
    return names;
}

Synth Render(const std::string& name) {
    Synth s = Make(name, Hash(name));
    // Layers add up to a different peak in each clip, so scaling comes last, once all of them are
    // mixed. The peak of 0.8 leaves headroom below full scale.
    s.Normalize(0.8f);
    return s;
}

}  // namespace clips
