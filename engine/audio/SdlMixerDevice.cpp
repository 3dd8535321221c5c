/*
 * Opens SDL_mixer on top of SDL's audio subsystem and closes both again when the object goes.
 */
#include "engine/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {
constexpr int kBlockFrames = 1024;
}

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::Open(const char* driver, std::string& error) {
    // SDL picks its driver when the subsystem starts, so the hint has to come first.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudioDevice(AudioClip::kRate, AUDIO_F32SYS, AudioClip::kChannels, kBlockFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerDevice>(new SdlMixerDevice());
}

SdlMixerDevice::~SdlMixerDevice() {
    // Takes off any music hook before closing, so its callback is not called again.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
