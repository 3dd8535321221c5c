#include "engine/audio/WavDecoder.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/util/Log.h"

namespace engine {

namespace {

std::shared_ptr<AudioClip> Failed(const std::string& file) {
    Log::Error("Audio clip '" + file + "' is missing or not audio: " + SDL_GetError());
    return nullptr;
}

std::string ClipName(const std::string& file) {
    std::string name = file;
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

}  // namespace

std::shared_ptr<AudioClip> WavDecoder::Decode(const std::string& file) {
    SDL_AudioSpec stored{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &stored, &buffer, &bytes)) return Failed(file);
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, stored.format, stored.channels, stored.freq, AUDIO_F32SYS, AudioClip::kChannels,
                          AudioClip::kRate) < 0) {
        SDL_FreeWAV(buffer);
        return Failed(file);
    }
    std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(work.data(), buffer, bytes);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(bytes);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return Failed(file);
    const std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : bytes;
    std::vector<float> samples(converted / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(ClipName(file), std::move(samples));
}

}  // namespace engine
