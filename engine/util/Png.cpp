/*
 * Turns pixels into PNG bytes and back through stb, working in memory only. Encoding checks the
 * sizes before stb sees the buffer and collects the output in a vector. PngSize and DecodePng both
 * pass IsPng first, which also makes their casts of the byte count to int fit. Failures log a
 * warning and come back as an empty vector or nullopt.
 */
#include "engine/util/Png.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

// The stb implementations are compiled into libstb; only the declarations come in here.
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/util/Log.h"

namespace engine {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The stb write callback: context is the vector that EncodePng passes in, and each call appends to
// what is already there.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, PixelLayout layout, std::span<const std::uint8_t> pixels,
                                    int stride) {
    const int channels = static_cast<int>(layout);
    const std::int64_t rowBytes = std::int64_t{width} * channels;
    // A packed row too long for int is capped here, and then fails the stride >= rowBytes test
    // below.
    if (stride == 0) stride = static_cast<int>(std::min<std::int64_t>(rowBytes, INT_MAX));
    // stb sizes its buffers in int: keep every byte count of the picture below INT_MAX.
    const bool sizeFits = width > 0 && height > 0 && stride >= rowBytes && (rowBytes + 1) * height < INT_MAX &&
                          std::int64_t{stride} * height < INT_MAX;
    // The last row needs no padding after it: 2 x 3 Rgb pixels with a stride of 8 need 8 * 2 + 6 =
    // 22 bytes, not 24. sizeFits is tested first, so the sum is positive when it is cast to
    // unsigned.
    if (!sizeFits || pixels.size() < static_cast<std::uint64_t>(std::int64_t{stride} * (height - 1) + rowBytes)) {
        Log::Warning("PNG: cannot encode a " + std::to_string(width) + " x " + std::to_string(height) +
                     " picture from " + std::to_string(pixels.size()) + " bytes with a row stride of " +
                     std::to_string(stride));
        return {};
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, width, height, channels, pixels.data(), stride)) {
        Log::Warning("PNG: encoding failed");
        return {};
    }
    return png;
}

namespace {

// stb reads other picture formats too, so the signature is compared here to let only PNG through.
bool IsPng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0 &&
        bytes.size() <= INT_MAX) {
        return true;
    }
    Log::Warning("PNG: the data is not a PNG picture");
    return false;
}

// Returns nullopt_t so that both PngSize and DecodePng can return it as their own optional type.
std::nullopt_t CannotDecode() {
    // stb gives up on some damage without naming it.
    const char* reason = stbi_failure_reason();
    Log::Warning(std::string("PNG: cannot decode the picture (") + (reason ? reason : "damaged data") + ")");
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> PngSize(std::span<const std::uint8_t> bytes) {
    if (!IsPng(bytes)) return std::nullopt;
    PictureSize size;
    int channelsInFile = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.width, &size.height, &channelsInFile)) {
        return CannotDecode();
    }
    return size;
}

std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes) {
    if (!IsPng(bytes)) return std::nullopt;
    int width = 0, height = 0, channelsInFile = 0;
    // The final 4 asks stb for RGBA whatever the file holds; channelsInFile only reports the
    // file's own count.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                             &channelsInFile, 4);
    if (!decoded) return CannotDecode();
    RgbaImage image{width, height, {}};
    // The pixels are copied because stb owns its buffer, which must go back through
    // stbi_image_free.
    image.pixels.assign(decoded, decoded + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(decoded);
    return image;
}

}  // namespace engine
