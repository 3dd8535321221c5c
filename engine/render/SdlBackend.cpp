/*
 * Draws rectangles and triangles through SDL, into a window or into a surface in memory. With a
 * window, draws land in a frame texture that Present copies across; without one, the surface
 * itself is the screen. Native makes and refreshes the SDL counterpart of an engine texture on
 * first use or after a change, and on a software renderer Draw may replace it with a ready-scaled
 * copy from a cache trimmed by last use. Counterparts can outlive the back end, so they watch a
 * shared token that the destructor drops first.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/util/Log.h"

namespace engine {

namespace {

// The SDL side of an engine texture, stored in that texture. It owns the handle only as long as
// the back end that made it lives, which the weak pointer tells.
class SdlTexture final : public NativeTexture {
public:
    SdlTexture(SDL_Texture* texture, std::weak_ptr<int> owner) : texture(texture), owner(std::move(owner)) {}
    ~SdlTexture() override {
        if (!owner.expired()) SDL_DestroyTexture(texture);  // a dead renderer already freed it
    }
    SDL_Texture* texture;
    std::weak_ptr<int> owner;
};

// SDL's software blitters have fast paths for ARGB8888 only; other layouts fall to a slow
// per-pixel blit (about six times slower for a room).
constexpr Uint32 kNativeFormat = SDL_PIXELFORMAT_ARGB8888;

// Mirrors a 32-bit surface in place.
void Mirror(SDL_Surface& surface, bool horizontal, bool vertical) {
    auto* rows = static_cast<Uint8*>(surface.pixels);
    if (horizontal) {
        for (int y = 0; y < surface.h; ++y) {
            // Rows are found through the pitch, since a surface row may be longer than its width
            // times 4 bytes.
            auto* row = reinterpret_cast<Uint32*>(rows + static_cast<std::size_t>(y) * surface.pitch);
            std::reverse(row, row + surface.w);
        }
    }
    if (vertical) {
        // Going halfway swaps each pair of rows once; with an odd height the middle row stays put.
        // Going the full height would swap everything back.
        for (int y = 0; y < surface.h / 2; ++y) {
            std::swap_ranges(rows + static_cast<std::size_t>(y) * surface.pitch,
                             rows + static_cast<std::size_t>(y) * surface.pitch + surface.w * 4,
                             rows + static_cast<std::size_t>(surface.h - 1 - y) * surface.pitch);
        }
    }
}

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

// A GPU the kernel drives shows as a render node.
bool HasGraphicsDevice() {
    std::error_code error;
    // With the error code passed in, a missing directory yields an empty loop instead of an
    // exception, and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::OpenWindow(const std::string& title, int width, int height) {
    // A render-driver hint would otherwise switch batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The handles are stored in the object as they are made, so an early return below releases
    // them through the destructor.
    std::unique_ptr<SdlBackend> backend(new SdlBackend(width, height));
    backend->sdlWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!backend->sdlWindow) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    if (HasGraphicsDevice()) {
        backend->renderer = SDL_CreateRenderer(
            backend->sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    } else {
        // Without one, OpenGL is Mesa's emulation, which takes longer to start (it loads LLVM and
        // compiles its shaders) than SDL's own software renderer takes to draw many frames; the
        // window's pixels then go straight to the display, not through OpenGL either.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Reached both when the accelerated attempt failed and when it was skipped for lack of a
    // device.
    if (!backend->renderer) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        backend->renderer = SDL_CreateRenderer(backend->sdlWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!backend->renderer) {
        Log::Error(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    // Asks the renderer what it turned out to be; this flag switches Draw to whole pixels and
    // cached scaled copies.
    backend->software = SDL_GetRendererInfo(backend->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_RenderSetLogicalSize(backend->renderer, width, height);  // letterboxes and scales pointer events
    // A window's back buffer is not guaranteed to keep its content after a present, so the frame
    // lives in a texture of its own, at logical size, where it can still be read back.
    backend->frame = SDL_CreateTexture(backend->renderer, kNativeFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!backend->frame) {
        Log::Error(std::string("Cannot create the frame texture: ") + SDL_GetError());
        return nullptr;
    }
    // Applies to plain colour fills; textures carry their own blend mode, set where they are
    // created.
    SDL_SetRenderDrawBlendMode(backend->renderer, SDL_BLENDMODE_BLEND);
    backend->SetTarget(nullptr);
    return backend;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateSurface(int width, int height) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(width, height));
    // No frame texture is made on this path, since the renderer draws straight into the surface.
    backend->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kNativeFormat);
    if (backend->surface) backend->renderer = SDL_CreateSoftwareRenderer(backend->surface);
    if (!backend->renderer) {
        Log::Error(std::string("Cannot create a software surface renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(backend->renderer, SDL_BLENDMODE_BLEND);
    backend->software = true;
    return backend;
}

SdlBackend::~SdlBackend() {
    // Must come before the renderer goes: SDL frees a renderer's textures along with it, and an
    // SdlTexture destroyed later must find the token expired or it would free its handle a second
    // time.
    alive.reset();
    for (auto& [key, copy] : scaled) SDL_DestroyTexture(copy.texture);
    if (frame) SDL_DestroyTexture(frame);
    if (renderer) SDL_DestroyRenderer(renderer);
    // The software renderer draws into this surface, so it is freed after the renderer.
    if (surface) SDL_FreeSurface(surface);
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
}

std::string SdlBackend::name() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "sdl";
    return std::string(surface ? "surface-" : "window-") + info.name;
}

SDL_Texture* SdlBackend::Native(const Texture& texture) {
    auto* native = dynamic_cast<SdlTexture*>(texture.native.get());
    // A counterpart made by another back end belongs to a different SDL renderer and cannot be
    // used here, so it is replaced.
    if (!native || texture.nativeOwner != id()) {
        const int access = texture.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET
                           : texture.streaming      ? SDL_TEXTUREACCESS_STREAMING
                                                    : SDL_TEXTUREACCESS_STATIC;
        SDL_Texture* made = SDL_CreateTexture(renderer, kNativeFormat, access, texture.width(), texture.height());
        if (!made) {
            Log::Error("Cannot create a texture for " + texture.name() + ": " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        texture.native = std::make_unique<SdlTexture>(made, alive);
        texture.nativeOwner = id();
        // Stands for "nothing uploaded yet", so the check below uploads a new texture as long as
        // its version is not 0.
        texture.nativeVersion = 0;
        native = static_cast<SdlTexture*>(texture.native.get());
    }
    // Render targets are left out because their content is drawn by the renderer, not supplied by
    // the image.
    if (!texture.isRenderTarget() && texture.nativeVersion != texture.version()) {
        const RgbaImage& image = texture.image();
        // The conversion buffer is a member, so its memory is reused from one upload to the next.
        upload.resize(image.pixels.size());
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                          kNativeFormat, upload.data(), image.width * 4);
        SDL_UpdateTexture(native->texture, nullptr, upload.data(), image.width * 4);
        texture.nativeVersion = texture.version();
    }
    return native->texture;
}

SDL_Texture* SdlBackend::Scaled(const Texture& texture, const SDL_Rect* source, int width, int height, int flip) {
    const SDL_Rect whole{0, 0, texture.width(), texture.height()};
    const SDL_Rect& src = source ? *source : whole;
    // The version is part of the key, so a changed picture misses the cache and gets a new copy;
    // copies of the old version drop out by age.
    const ScaledKey key{texture.serial(), texture.version(), src.x, src.y, src.w, src.h, width, height, flip};
    if (auto it = scaled.find(key); it != scaled.end()) {
        // Moves the entry to the front as most recently used. Splicing keeps list iterators valid,
        // so the one stored in the map still points to it.
        scaledAges.splice(scaledAges.begin(), scaledAges, it->second.age);
        return it->second.texture;
    }
    const RgbaImage& image = texture.image();
    // Wraps the image's pixels without copying them. The cast is needed for SDL's signature; the
    // surface is only read from.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kNativeFormat);
    SDL_Texture* copy = nullptr;
    if (from && to) {
        // Copies the alpha values as they are; blending would mix the picture into the empty
        // target and the copy would be blended again when drawn.
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_Rect fromRect = src;
        if (SDL_BlitScaled(from, &fromRect, to, nullptr) == 0) {
            if (flip != 0) Mirror(*to, (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0);
            copy = SDL_CreateTextureFromSurface(renderer, to);
        }
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    if (!copy) return nullptr;
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    scaledAges.push_front(key);
    scaled.emplace(key, ScaledCopy{copy, scaledAges.begin(), static_cast<std::size_t>(width) * height});
    scaledPixels += static_cast<std::size_t>(width) * height;
    // Drops the least recently used copies until the budget holds. The last entry is spared
    // because it is the copy about to be returned, even when it exceeds the budget alone.
    while (scaledPixels > kScaledPixelBudget && scaledAges.size() > 1) {
        auto oldest = scaled.find(scaledAges.back());
        scaledPixels -= oldest->second.pixels;
        SDL_DestroyTexture(oldest->second.texture);
        scaled.erase(oldest);
        scaledAges.pop_back();
    }
    return copy;
}

void SdlBackend::SetTarget(const Texture* target) {
    // A texture that is not a render target counts as null, so drawing goes to the screen.
    current = target && target->isRenderTarget() ? target : nullptr;
    SDL_Texture* native = current ? Native(*current) : frame;
    SDL_SetRenderTarget(renderer, native);
}

void SdlBackend::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer);
}

void SdlBackend::Draw(const DrawCommand& command) {
    ++drawCount;
    const Affine2& m = command.place;
    if (!command.texture) {
        if (m.b == 0 && m.c == 0) {
            SDL_SetRenderDrawColor(renderer, Channel(command.color.r), Channel(command.color.g), Channel(command.color.b),
                                   Channel(command.color.a));
            // A negative scale makes the rectangle grow to the left or upwards from the offset:
            // with tx = 100 and a = -50 it starts at x = 50 and is 50 wide.
            const SDL_FRect rect{m.tx + std::min(0.0f, m.a), m.ty + std::min(0.0f, m.d), std::fabs(m.a), std::fabs(m.d)};
            SDL_RenderFillRectF(renderer, &rect);
            return;
        }
        // A rotated or skewed fill is no SDL rectangle, so it is drawn as two triangles sharing
        // the diagonal from corner 0 to corner 2.
        const Vertex corners[4] = {{m.Apply({0, 0}), {}, command.color}, {m.Apply({1, 0}), {}, command.color},
                                   {m.Apply({1, 1}), {}, command.color}, {m.Apply({0, 1}), {}, command.color}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        Geometry(nullptr, corners, indices);
        return;
    }
    SDL_Texture* texture = Native(*command.texture);
    if (!texture) return;
    // Colour and alpha modulation stay on the SDL texture between draws, so they are set each time
    // or the previous draw's tint would carry over.
    SDL_SetTextureColorMod(texture, Channel(command.color.r), Channel(command.color.g), Channel(command.color.b));
    SDL_SetTextureAlphaMod(texture, Channel(command.color.a));
    SDL_Rect source;
    const SDL_Rect* sourcePtr = nullptr;
    if (command.source.width > 0 && command.source.height > 0) {
        source = {static_cast<int>(std::lround(command.source.x)), static_cast<int>(std::lround(command.source.y)),
                  static_cast<int>(std::lround(command.source.width)), static_cast<int>(std::lround(command.source.height))};
        // A thin source can round to nothing, such as a width of 0.4, and then there is nothing to
        // draw.
        if (source.w <= 0 || source.h <= 0) return;
        sourcePtr = &source;
    }
    if (m.b == 0 && m.c == 0) {
        SDL_FRect rect{m.tx + std::min(0.0f, m.a), m.ty + std::min(0.0f, m.d), std::fabs(m.a), std::fabs(m.d)};
        const int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
        int flipped = flip;
        const int sourceW = sourcePtr ? sourcePtr->w : command.texture->width();
        const int sourceH = sourcePtr ? sourcePtr->h : command.texture->height();
        // Render targets are excluded because their pixels are not in an image that could be
        // scaled; streaming textures because each new version would need another cached copy.
        if (software && !command.texture->isRenderTarget() && !command.texture->streaming) {
            // Whole pixels, so the software renderer sees equal sizes and blits without scaling.
            const float x0 = std::round(rect.x), y0 = std::round(rect.y);
            // Rounds the edges, not the size, so rectangles that share an edge still meet. With x
            // = 10.4 and width 20.3 the edges become 10 and 31, giving a width of 21.
            const int w = static_cast<int>(std::round(rect.x + rect.w) - x0), h = static_cast<int>(std::round(rect.y + rect.h) - y0);
            if (w <= 0 || h <= 0) return;
            rect = {x0, y0, static_cast<float>(w), static_cast<float>(h)};
            // An unflipped picture at its own size needs no copy. Above the size limit, or when
            // the copy fails, SDL scales the original at draw time.
            if ((w != sourceW || h != sourceH || flip != 0) && w * h <= 4096 * 4096) {
                if (SDL_Texture* copy = Scaled(*command.texture, sourcePtr, w, h, flip)) {
                    texture = copy;
                    // The copy holds just the source part, already scaled and mirrored, so it is
                    // drawn whole and without a flip.
                    sourcePtr = nullptr;
                    flipped = 0;
                    // The copy is a different SDL texture with modulation of its own, so the tint
                    // set above does not reach it.
                    SDL_SetTextureColorMod(texture, Channel(command.color.r), Channel(command.color.g), Channel(command.color.b));
                    SDL_SetTextureAlphaMod(texture, Channel(command.color.a));
                }
            }
        }
        if (flipped == 0) {
            SDL_RenderCopyF(renderer, texture, sourcePtr, &rect);
        } else {
            SDL_RenderCopyExF(renderer, texture, sourcePtr, &rect, 0.0, nullptr, static_cast<SDL_RendererFlip>(flipped));
        }
        return;
    }
    // Rotated: width along the first column, height along the second; a mirrored map flips.
    const float width = std::sqrt(m.a * m.a + m.b * m.b);
    const float height = std::sqrt(m.c * m.c + m.d * m.d);
    const float angle = std::atan2(m.b, m.a) * kRadToDeg;
    // A negative determinant means the map mirrors. The angle already follows the first column, so
    // the mirroring is left to the height, hence a vertical flip.
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    const Vec2 centre = m.Apply({0.5f, 0.5f});
    // SDL turns the rectangle about its own centre when given no pivot, so it is laid out
    // unrotated around the mapped centre.
    const SDL_FRect rect{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    SDL_RenderCopyExF(renderer, texture, sourcePtr, &rect, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    ++drawCount;
    Geometry(texture, vertices, indices);
}

void SdlBackend::Geometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // When the texture cannot be made, the triangles are still drawn, in their vertex colours
    // alone.
    SDL_Texture* native = texture ? Native(*texture) : nullptr;
    if (native) {
        // The colour comes from the vertices, so any tint left by an earlier Draw is reset to
        // white.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
    }
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        converted.push_back({{v.position.x, v.position.y},
                             {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                             {v.uv.x, v.uv.y}});
    }
    // Indices are checked before SDL sees them; a single one out of range drops the whole batch.
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            Log::Warning("Triangles name a vertex that does not exist; not drawn");
            return;
        }
    }
    // Without indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer, native, converted.data(), static_cast<int>(converted.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlBackend::SetClip(const PixelRect& clip) {
    if (clip.width <= 0 || clip.height <= 0) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer, &rect);
}

bool SdlBackend::ReadPixels(const PixelRect& rect, int channels, std::vector<std::uint8_t>& out) {
    channels = channels == 4 ? 4 : 3;
    const int outW = rect.width > 0 ? rect.width : 0;
    const int outH = rect.height > 0 ? rect.height : 0;
    out.assign(static_cast<std::size_t>(outW) * outH * channels, 0);
    // Only the part that lies on the target is read; the rest stays black.
    const int targetW = TargetWidth(), targetH = TargetHeight();
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + outW, targetW), y1 = std::min(rect.y + outH, targetH);
    // A rectangle wholly off the target is no failure: the zeros already in the buffer are the
    // answer.
    if (x1 <= x0 || y1 <= y0) return true;
    // SDL counts rows from the top: on a target 960 high, the rows from 0 to 100 above the bottom
    // start at 860.
    const SDL_Rect area{x0, targetH - y1, x1 - x0, y1 - y0};
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(area.w) * area.h * channels);
    const Uint32 format = channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    if (SDL_RenderReadPixels(renderer, &area, format, rows.data(), area.w * channels) != 0) {
        Log::Error(std::string("Cannot read the screen back: ") + SDL_GetError());
        return false;
    }
    // SDL gives rows top first; pictures here start at the bottom.
    for (int row = 0; row < area.h; ++row) {
        // With rect.y = -10 and a height of 30, y1 is 20 and SDL's top row goes to output row 29,
        // its last one to row 10; rows 0 to 9 lie below the target and stay black.
        const int outRow = (y1 - 1 - row) - rect.y;
        std::memcpy(&out[(static_cast<std::size_t>(outRow) * outW + (x0 - rect.x)) * channels],
                    &rows[static_cast<std::size_t>(row) * area.w * channels], static_cast<std::size_t>(area.w) * channels);
    }
    return true;
}

void SdlBackend::Present() {
    if (!sdlWindow) return;  // a surface already holds the frame
    // Bound directly, because SetTarget(nullptr) would select the frame texture instead of the
    // window and forget the current target.
    SDL_SetRenderTarget(renderer, nullptr);
    // Gives the letterbox bars around the frame an opaque black.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Puts drawing back on the target in use before the present; without this, later draws would
    // go straight to the window.
    SetTarget(current);
}

}  // namespace engine
