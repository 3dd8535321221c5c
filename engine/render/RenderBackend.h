#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/util/Math.h"

namespace engine {

// One textured rectangle: `place` maps the unit square (u right, v down) onto target pixels
// (x right, y down). A null texture draws the colour alone.
struct DrawCommand {
    const Texture* texture = nullptr;
    Rect source;  // texture pixels, rows from the top; the whole texture when empty
    Affine2 place;
    Color color{1, 1, 1, 1};
};

// A corner of a triangle: target pixels (y down), texture coordinates 0..1.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color{1, 1, 1, 1};
};

// Where the pixels go: an SDL renderer (window or software surface) or nothing at all.
class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Logical size of the screen in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual std::string name() const = 0;

    // Draws go to this render target from now on; null is the screen.
    virtual void SetTarget(const Texture* target) = 0;
    virtual const Texture* target() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // Draws outside the rectangle (target pixels, y down) are dropped; an empty one clears the clip.
    virtual void SetClip(const PixelRect& clip) = 0;
    // Reads a rectangle of the current target whose corner is at the lower left; rows come bottom
    // first, 3 or 4 bytes a pixel. False (and zeros) when the back end holds no pixels.
    virtual bool ReadPixels(const PixelRect& rect, int channels, std::vector<std::uint8_t>& out) = 0;
    // Shows the frame.
    virtual void Present() = 0;

    std::uint64_t id() const { return backendId; }
    std::uint64_t drawCount = 0;  // draws since creation: the null back end's only output

private:
    std::uint64_t backendId;
};

}  // namespace engine
