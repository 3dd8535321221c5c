#include "engine/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/util/Log.h"

namespace engine {

namespace {
constexpr int kBlockFrames = 1024;
}

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::Open(const char* driver, std::string& error) {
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
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixerDevice::Decode(const std::string& file) const {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Error("Audio clip '" + file + "' is missing or not audio: " + Mix_GetError());
        return nullptr;
    }
    // The chunk is in the format the mixer was opened with: float stereo at its rate.
    std::vector<float> samples(chunk->alen / sizeof(float));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    std::string name = file;
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine
