#include "engine/audio/SdlAudioBackend.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

void MixHook(void* mixer, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioClip::kChannels);
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(AudioMixer& mixer, std::string& error) {
    auto device = SdlMixerDevice::Open(nullptr, error);
    if (!device) return nullptr;
    Mix_HookMusic(MixHook, &mixer);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(device)));
}

}  // namespace engine
