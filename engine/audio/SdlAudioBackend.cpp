/*
 * Plays the mixer through an SDL audio device whose callback fills each buffer straight from it.
 * Open starts the audio subsystem, opens the device with the mixer as callback data and then lets
 * it run; the destructor closes both in reverse order. The callback holds a bare pointer, so the
 * mixer must outlive this object.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

constexpr int kBlockFrames = 1024;

void MixInto(void* mixer, Uint8* stream, int bytes) {
    // A stereo float frame takes 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioClip::kChannels);
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(AudioMixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioClip::kChannels;
    wanted.samples = kBlockFrames;
    wanted.callback = MixInto;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the device plays.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused, and no callback comes until this call.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device));
}

// The device's thread stops here, before the mixer it pulls from goes.
SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
