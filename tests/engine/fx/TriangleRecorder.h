#pragma once

#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/RenderBackend.h"

namespace test {

// A back end that keeps the triangles drawn, and a context that maps world units to pixels at
// 100 a unit with y flipped, the origin in the middle of a 200 x 200 target.
class TriangleRecorder final : public engine::RenderBackend {
public:
    int width() const override { return 200; }
    int height() const override { return 200; }
    std::string name() const override { return "triangles"; }
    void SetTarget(const engine::Texture*) override {}
    const engine::Texture* target() const override { return nullptr; }
    void Clear(engine::Color) override {}
    void Draw(const engine::DrawCommand&) override {}
    void DrawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> v,
                       std::span<const int> i) override {
        ++batches;
        lastTexture = texture;
        vertices.assign(v.begin(), v.end());
        indices.assign(i.begin(), i.end());
    }
    void SetClip(const engine::PixelRect&) override {}
    bool ReadPixels(const engine::PixelRect&, int, std::vector<std::uint8_t>&) override { return false; }
    void Present() override {}

    engine::DrawContext Context() { return {*this, engine::Affine2{100, 0, 0, -100, 100, 100}, 200, 200}; }

    int batches = 0;
    const engine::Texture* lastTexture = nullptr;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace test
