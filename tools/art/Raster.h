#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace art {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    static Rgba FromHue(float hue, float saturation = 0.55f, float value = 0.9f);
    Rgba Darker(float factor = 0.6f) const;
    // `t` of the way towards `other` (0 keeps this colour), alpha included.
    Rgba Mixed(Rgba other, float t) const;
    Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

// A picture drawn by code: rows top first, y down, RGBA, blended "over".
class Raster {
public:
    Raster(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return w; }
    int height() const { return h; }
    Rgba At(int x, int y) const;
    void Blend(int x, int y, Rgba c);
    void FillRect(int x, int y, int width, int height, Rgba c);
    void FillRoundedRect(int x, int y, int width, int height, int radius, Rgba c);
    void FillCircle(float cx, float cy, float radius, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c);
    // A stroke with round ends: every pixel within `radius` of the segment.
    void FillCapsule(float x0, float y0, float x1, float y1, float radius, Rgba c);
    void Border(int thickness, Rgba c);
    // Blocky capitals, digits and a few signs, `scale` pixels a dot, centred on (cx, cy).
    void Text(std::string_view text, int cx, int cy, int scale, Rgba c);
    // Whether Text ever drew on it: pictures a player looks at in the room must not spell.
    bool spelled() const { return hasText; }
    // The picture `factor` times smaller, each pixel the average of a factor x factor block:
    // drawing large and shrinking smooths the edges.
    Raster Shrunk(int factor) const;
    // Writes a PNG, making its folders; false when it could not.
    bool Save(const std::filesystem::path& file) const;

private:
    int w, h;
    std::vector<std::uint8_t> pixels;
    bool hasText = false;
};

}  // namespace art
