#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing: for runs that need no pixels. Everything before the pixels (layout, text
// measuring, sorting) still runs.
class NullBackend final : public RenderBackend {
public:
    NullBackend(int width, int height) : w(width), h(height) {}

    int width() const override { return w; }
    int height() const override { return h; }
    std::string name() const override { return "null"; }
    void SetTarget(const Texture* target) override { current = target; }
    const Texture* target() const override { return current; }
    void Clear(Color) override {}
    void Draw(const DrawCommand&) override { ++drawCount; }
    void DrawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>) override { ++drawCount; }
    void SetClip(const PixelRect&) override {}
    bool ReadPixels(const PixelRect& rect, int channels, std::vector<std::uint8_t>& out) override;
    void Present() override {}

private:
    int w, h;
    const Texture* current = nullptr;
};

}  // namespace engine
