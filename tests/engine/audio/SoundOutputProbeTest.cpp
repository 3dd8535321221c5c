/*
 * Checks when the probe may say that there is nothing to play sound on. Each case builds a small
 * machine out of temporary folders and hands their paths to the probe, so the real system's
 * folders do not decide the result. The driver variable and hint are shared by the whole process,
 * so they are cleared around the checks.
 */
#include <SDL.h>
#include <stdlib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/SoundOutputProbe.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::SoundOutputProbe;

// Each place where sound may go, made on its own in an otherwise bare machine.
TEST(SoundOutputProbe, AnyPlaceSoundCouldGoIsReasonEnoughToAskForTheDevice) {
    // Any of these left over from the caller's environment could make the bare machine look as if
    // it had sound.
    for (const char* variable : {"SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE", "AUDIODEVICE"}) unsetenv(variable);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    const char* places[] = {"dev/snd/pcmC0D0p", "dev/dsp", "run/pulse/native", "run/pipewire-0", "etc/asound.conf",
                            "home/.asoundrc", "home/.config/alsa/asoundrc"};
    for (const char* place : places) {
        test::TempFolder machine;
        // The folders exist but are empty, which must not count as a place for sound.
        for (const char* folder : {"dev/snd", "run", "home", "etc"}) fs::create_directories(machine / folder);
        const SoundOutputProbe::Places bare{machine / "dev", machine / "run", machine / "home", machine / "etc"};
        EXPECT_TRUE(SoundOutputProbe::NothingToPlayOn(bare)) << "a bare machine";

        // Some places lie deeper than the folders made above, such as home/.config/alsa.
        fs::create_directories((machine / place).parent_path());
        std::ofstream(machine / place).put('\n');
        EXPECT_FALSE(SoundOutputProbe::NothingToPlayOn(bare)) << place;
    }
}

TEST(SoundOutputProbe, AChosenAudioDriverIsAlwaysTried) {
    test::TempFolder machine;
    const SoundOutputProbe::Places bare{machine / "dev", machine / "run", machine / "home", machine / "etc"};
    setenv("SDL_AUDIODRIVER", "disk", 1);
    EXPECT_FALSE(SoundOutputProbe::NothingToPlayOn(bare));
    unsetenv("SDL_AUDIODRIVER");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(SoundOutputProbe::NothingToPlayOn(bare));
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
