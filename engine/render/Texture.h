#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/util/Png.h"

namespace engine {

// What a back end keeps for a texture (an SDL texture); freed with the texture.
class NativeTexture {
public:
    virtual ~NativeTexture() = default;
};

// Pixels that sprites, images, labels and cameras draw from or into. A picture keeps its pixels on
// the CPU (rows top first, RGBA) and is uploaded when it changed; a render target lives on the
// back end only. A picture read from a file knows its size at once and decodes its pixels when
// they are first read, so frames nobody draws never decode it.
class Texture {
public:
    using Decoder = std::function<RgbaImage()>;

    static std::shared_ptr<Texture> FromImage(RgbaImage image, std::string name = {});
    // A width x height picture whose pixels `decode` gives when first read.
    static std::shared_ptr<Texture> Deferred(int width, int height, Decoder decode, std::string name = {});
    // The placeholder's magenta and black squares, for a picture that cannot be shown.
    static RgbaImage Checker(int width, int height);
    // A picture filled with one colour.
    static std::shared_ptr<Texture> Solid(int width, int height, std::uint32_t rgba, std::string name = {});
    static std::shared_ptr<Texture> CreateTarget(int width, int height, std::string name = {});

    const std::string& name() const { return textureName; }
    int width() const { return w; }
    int height() const { return h; }
    bool isRenderTarget() const { return target; }
    // Re-uploaded pictures (the dissolve mask, text) are kept in a streaming texture.
    bool streaming = false;

    // Decodes a deferred picture on the first read. Main thread.
    const RgbaImage& image() const {
        if (decode) Decode();
        return pixels;
    }
    // Editing marks the picture for upload before its next draw.
    RgbaImage& EditImage() {
        if (decode) Decode();
        ++revision;
        return pixels;
    }
    std::uint64_t version() const { return revision; }
    // Unique for the life of the program (addresses are reused; this is not).
    std::uint64_t serial() const { return serialNumber; }

    // The back end's copy: owner identifies the back end that made it.
    mutable std::unique_ptr<NativeTexture> native;
    mutable std::uint64_t nativeOwner = 0;  // the id of the back end that made it
    mutable std::uint64_t nativeVersion = 0;

private:
    void Decode() const;

    std::string textureName;
    int w = 0, h = 0;
    bool target = false;
    mutable Decoder decode;  // until the pixels are there
    mutable RgbaImage pixels;
    std::uint64_t revision = 1;
    std::uint64_t serialNumber = NextSerial();
    static std::uint64_t NextSerial();
};

}  // namespace engine
