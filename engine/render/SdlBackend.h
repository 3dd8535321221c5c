#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

// Draws with SDL's 2D renderer: into a window (accelerated where there is a GPU, software
// otherwise), scaled with letterboxing, or into a software surface that needs no display at all
// (headless runs, golden images: its pixels are the same on every machine).
class SdlBackend final : public RenderBackend {
public:
    // A resizable portrait window showing width x height logical pixels. Null, with an error line,
    // when no window can be opened. SDL's video subsystem must be up.
    static std::unique_ptr<SdlBackend> OpenWindow(const std::string& title, int width, int height);
    // A software surface of width x height pixels.
    static std::unique_ptr<SdlBackend> CreateSurface(int width, int height);
    ~SdlBackend() override;

    int width() const override { return w; }
    int height() const override { return h; }
    std::string name() const override;
    void SetTarget(const Texture* target) override;
    const Texture* target() const override { return current; }
    void Clear(Color color) override;
    void Draw(const DrawCommand& command) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void SetClip(const PixelRect& clip) override;
    bool ReadPixels(const PixelRect& rect, int channels, std::vector<std::uint8_t>& out) override;
    void Present() override;
    SDL_Renderer* sdlRenderer() const { return renderer; }

private:
    SdlBackend(int width, int height) : w(width), h(height) {}
    SDL_Texture* Native(const Texture& texture);
    void Geometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    // Software renderers blend unscaled pictures several times faster than scaled ones, and a
    // room draws the same sprites at the same sizes frame after frame: keep scaled (and mirrored)
    // copies.
    SDL_Texture* Scaled(const Texture& texture, const SDL_Rect* source, int width, int height, int flip);
    int TargetHeight() const { return current ? current->height() : h; }
    int TargetWidth() const { return current ? current->width() : w; }

    int w, h;
    SDL_Window* sdlWindow = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;  // a window draws into this, then scales it onto the window
    const Texture* current = nullptr;
    std::vector<std::uint8_t> upload;  // pixels converted for SDL
    bool software = false;
    // serial, version, source rectangle, size, flip
    using ScaledKey = std::tuple<std::uint64_t, std::uint64_t, int, int, int, int, int, int, int>;
    struct ScaledCopy {
        SDL_Texture* texture;
        std::list<ScaledKey>::iterator age;
        std::size_t pixels;
    };
    std::map<ScaledKey, ScaledCopy> scaled;
    std::list<ScaledKey> scaledAges;  // most recent first
    std::size_t scaledPixels = 0;
    static constexpr std::size_t kScaledPixelBudget = 16u << 20;  // 64 MB of copies at most
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // textures outliving us must not free theirs
};

}  // namespace engine
