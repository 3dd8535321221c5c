/*
 * Turns WAV files into clips and puts off decoding where the header is enough. Open asks
 * FramesFromHeader for the length; if it gets one, the clip receives that length and a function
 * that calls DecodeSamples later, otherwise the samples are decoded on the spot. DecodeSamples has
 * SDL load the file and convert it to the mixer's format.
 */
#include "engine/audio/WavDecoder.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/util/Log.h"

namespace engine {

namespace {

// Returns nullopt so that a caller can log and leave in one return statement.
std::nullopt_t Failed(const std::string& file) {
    Log::Error("Audio clip '" + file + "' is missing or not audio: " + SDL_GetError());
    return std::nullopt;
}

// The folder is cut off first, so a dot in its name is not taken for the extension:
// "sfx.v2/door.open.wav" gives "door.open".
std::string ClipName(const std::string& file) {
    std::string name = file;
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

// Starts at the last byte, the highest one, so the result does not depend on the machine's byte
// order: the bytes 80 BB give 0xBB80, which is 48000.
std::uint32_t Little(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// The length in mixer frames of plain PCM or float samples, read from the header alone; nothing
// for any other file, which is then decoded to learn it.
std::optional<std::int64_t> FramesFromHeader(const std::string& file) {
    constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::uint32_t tag = 0, rate = 0, blockBytes = 0, bits = 0;
    std::array<unsigned char, 8> chunk{};
    // Chunks are taken in file order, so the format has to come before the data; otherwise tag is
    // still 0 at the data chunk and no length is returned.
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::uint32_t size = Little(chunk.data() + 4, 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 26> format{};
            // 26 bytes are enough to reach the sub-format at offset 24; a shorter chunk is read
            // whole, but under 16 bytes the basic fields would be incomplete.
            const std::uint32_t wanted = size < format.size() ? size : static_cast<std::uint32_t>(format.size());
            if (size < 16 || !in.read(reinterpret_cast<char*>(format.data()), wanted)) return std::nullopt;
            tag = Little(format.data(), 2);
            if (tag == kExtensible && size >= 26) tag = Little(format.data() + 24, 2);  // the sub-format
            rate = Little(format.data() + 4, 4);
            blockBytes = Little(format.data() + 12, 2);
            bits = Little(format.data() + 14, 2);
            // Skips the unread rest and the pad byte that RIFF puts after an odd size: of 40
            // bytes, 26 are read and 14 skipped.
            in.seekg(static_cast<std::streamoff>(size - wanted + (size & 1)), std::ios::cur);
            continue;
        }
        if (std::memcmp(chunk.data(), "data", 4) == 0) {
            const bool plain = (tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                               (tag == kFloat && bits == 32);
            if (!plain || rate == 0 || blockBytes == 0) return std::nullopt;
            // A header may claim more than the file holds (a cut-off file): the file's bytes count.
            const std::streamoff here = in.tellg();
            in.seekg(0, std::ios::end);
            const std::streamoff left = in.tellg() - here;
            const std::int64_t dataBytes = left < static_cast<std::streamoff>(size) ? left : size;
            const std::int64_t sourceFrames = dataBytes / blockBytes;
            // Multiplying before dividing keeps the precision: 22050 frames at 44100 Hz become
            // 24000.
            return rate == AudioClip::kRate ? sourceFrames : sourceFrames * AudioClip::kRate / rate;
        }
        in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> WavDecoder::Open(const std::string& file) {
    if (const auto frames = FramesFromHeader(file)) {
        // The lambda keeps its own copy of the path, because it can run long after the caller's
        // string is gone.
        return std::make_shared<AudioClip>(ClipName(file), *frames, [file] {
            return DecodeSamples(file).value_or(std::vector<float>{});  // a file gone since: silence
        });
    }
    auto samples = DecodeSamples(file);
    if (!samples) return nullptr;
    return std::make_shared<AudioClip>(ClipName(file), std::move(*samples));
}

std::optional<std::vector<float>> WavDecoder::DecodeSamples(const std::string& file) {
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
    // SDL converts in place and the data can grow, so room is made for len_mult times the source:
    // a 16-bit mono frame of 2 bytes ends as 8 bytes of float stereo.
    std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(work.data(), buffer, bytes);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(bytes);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return Failed(file);
    // len_cvt is the length after conversion; a file already in the mixer's format keeps its byte
    // count.
    const std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : bytes;
    std::vector<float> samples(converted / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace engine
