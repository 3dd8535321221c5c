/*
 * Holds a picture as rows of four-byte RGBA pixels, top row first, and draws flat shapes and dot
 * lettering into it. The fill methods decide which pixels a shape covers and pass each to Blend,
 * the one place that clips to the picture and mixes colours, so shapes may hang over the edges. A
 * pixel is either covered or not, without soft edges; Shrunk averages blocks of pixels, so drawing
 * large and shrinking gives smooth ones. Save encodes the result as a PNG.
 */
#include "tools/art/Raster.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>

#include "engine/util/Png.h"

namespace art {

// Turns hue, saturation and value into an opaque colour. The wheel has six sectors; in each, one
// channel stays at value, one at the low p, and the third moves between them as q falls or t
// rises. Hue 0.35 with 0.35 and 0.85 gives h6 = 2.1, so sector 2 with f = 0.1: red is p, green is
// value, blue is t, or about (141, 217, 148).
Rgba Rgba::FromHue(float hue, float saturation, float value) {
    // Keeps only the fraction, so hues above 1 or below 0 wrap round.
    hue = hue - std::floor(hue);
    const float h6 = hue * 6.0f;
    // A tiny negative hue can round up to exactly 1 above, which makes h6 equal 6; the remainder
    // brings that back to sector 0.
    const int sector = static_cast<int>(h6) % 6;
    const float f = h6 - std::floor(h6);
    const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    float r = value, g = t, b = p;
    switch (sector) {
        case 1: r = q, g = value, b = p; break;
        case 2: r = p, g = value, b = t; break;
        case 3: r = p, g = q, b = value; break;
        case 4: r = t, g = p, b = value; break;
        case 5: r = value, g = p, b = q; break;
        default: break;
    }
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

// Scales the colour but keeps the alpha. Results are cut down, not rounded: 101 at 0.5 gives 50.
// The factor must lie between 0 and 1, since a larger one can push a channel past what a byte
// holds.
Rgba Rgba::Darker(float factor) const {
    auto d = [&](std::uint8_t v) { return static_cast<std::uint8_t>(v * factor); };
    return {d(r), d(g), d(b), a};
}

// Moves every channel, alpha included, the fraction t of the way to the other colour: 0 keeps this
// one, 1 gives the other, and 250 towards 50 at 0.25 gives 200. Keep t within 0 and 1 so that the
// results fit a byte.
Rgba Rgba::Mixed(Rgba other, float t) const {
    auto m = [&](std::uint8_t from, std::uint8_t to) { return static_cast<std::uint8_t>(std::lround(from + (to - from) * t)); };
    return {m(r, other.r), m(g, other.g), m(b, other.b), m(a, other.a)};
}

// The cast widens the product before it is multiplied out, so a large picture's size is not
// computed in int.
Raster::Raster(int width, int height, Rgba fill) : w(width), h(height), pixels(static_cast<std::size_t>(width) * height * 4) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r, pixels[i + 1] = fill.g, pixels[i + 2] = fill.b, pixels[i + 3] = fill.a;
    }
}

Rgba Raster::At(int x, int y) const {
    // Reading outside the picture is allowed and gives transparent black.
    if (x < 0 || y < 0 || x >= w || y >= h) return {0, 0, 0, 0};
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Lays a colour over a pixel, with colours stored unmultiplied by their alpha. An opaque colour
// replaces the pixel, and on a fully transparent one the new colour arrives unchanged. White at
// alpha 70 over an opaque 100 gives (255 * 70 + 100 * 185) / 255 = 142.
void Raster::Blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w || y >= h || c.a == 0) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
    const int a = c.a, inv = 255 - a;
    const int outA = a + p[3] * inv / 255;
    if (outA == 0) return;
    auto mix = [&](std::uint8_t src, std::uint8_t dst) {
        return static_cast<std::uint8_t>((src * a + dst * p[3] * inv / 255) / outA);
    };
    p[0] = mix(c.r, p[0]), p[1] = mix(c.g, p[1]), p[2] = mix(c.b, p[2]);
    // The alpha is written last because mix still reads the old one for each channel.
    p[3] = static_cast<std::uint8_t>(outA);
}

void Raster::FillRect(int x, int y, int width, int height, Rgba c) {
    // Clipping the loops up front spares the pixels outside; a width or height of zero or less
    // draws nothing.
    for (int j = std::max(0, y); j < std::min(h, y + height); ++j) {
        for (int i = std::max(0, x); i < std::min(w, x + width); ++i) Blend(i, j, c);
    }
}

void Raster::FillRoundedRect(int x, int y, int width, int height, int radius, Rgba c) {
    // Capped at half the shorter side, so that opposite corners cannot overlap; a large radius
    // gives round ends.
    radius = std::min({radius, width / 2, height / 2});
    for (int j = y; j < y + height; ++j) {
        for (int i = x; i < x + width; ++i) {
            // How far the pixel lies outside the inner box that is left after taking the radius
            // off each side; zero within it. Only in the corners are both distances above zero, so
            // only there does the circle test cut anything away. With radius 28, the very corner
            // has 28 and 28, and 1568 exceeds 784, so it stays empty.
            const int dx = std::max({x + radius - i, 0, i - (x + width - 1 - radius)});
            const int dy = std::max({y + radius - j, 0, j - (y + height - 1 - radius)});
            if (dx * dx + dy * dy <= radius * radius) Blend(i, j, c);
        }
    }
}

void Raster::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = static_cast<int>(cy - ry); j <= static_cast<int>(cy + ry); ++j) {
        for (int i = static_cast<int>(cx - rx); i <= static_cast<int>(cx + rx); ++i) {
            // Tests the pixel's centre, scaled so that the ellipse becomes a circle of radius 1.
            const float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Blend(i, j, c);
        }
    }
}

void Raster::FillCircle(float cx, float cy, float radius, Rgba c) { FillEllipse(cx, cy, radius, radius, c); }

void Raster::FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c) {
    const int minX = static_cast<int>(std::floor(std::min({x0, x1, x2}))), maxX = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    const int minY = static_cast<int>(std::floor(std::min({y0, y1, y2}))), maxY = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    // The sign tells on which side of the line from a to b the point lies.
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) { return (bx - ax) * (py - ay) - (by - ay) * (px - ax); };
    for (int j = minY; j <= maxY; ++j) {
        for (int i = minX; i <= maxX; ++i) {
            const float px = i + 0.5f, py = j + 0.5f;
            const float e0 = edge(x0, y0, x1, y1, px, py), e1 = edge(x1, y1, x2, y2, px, py), e2 = edge(x2, y2, x0, y0, px, py);
            // Inside means on the same side of all three edges. Accepting both signs lets callers
            // give the corners in either direction. A centre exactly on an edge counts as inside,
            // so a translucent colour is blended twice where two triangles share one.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) Blend(i, j, c);
        }
    }
}

void Raster::FillCapsule(float x0, float y0, float x1, float y1, float radius, Rgba c) {
    const int minX = static_cast<int>(std::floor(std::min(x0, x1) - radius));
    const int maxX = static_cast<int>(std::ceil(std::max(x0, x1) + radius));
    const int minY = static_cast<int>(std::floor(std::min(y0, y1) - radius));
    const int maxY = static_cast<int>(std::ceil(std::max(y0, y1) + radius));
    const float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    for (int j = minY; j <= maxY; ++j) {
        for (int i = minX; i <= maxX; ++i) {
            const float px = i + 0.5f - x0, py = j + 0.5f - y0;
            // The nearest point of the segment, as a fraction of its length. Clamping it to the
            // ends makes them round; a segment of no length would divide by zero, so it uses 0 and
            // becomes a circle.
            const float t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0.0f;
            const float ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= radius * radius) Blend(i, j, c);
        }
    }
}

void Raster::Border(int thickness, Rgba c) {
    FillRect(0, 0, w, thickness, c);
    FillRect(0, h - thickness, w, thickness, c);
    // The sides leave out the rows already covered by top and bottom, so a translucent border does
    // not darken twice in its corners.
    FillRect(0, thickness, thickness, h - 2 * thickness, c);
    FillRect(w - thickness, thickness, thickness, h - 2 * thickness, c);
}

namespace {
// 3 x 5 dots per character, rows top first, 3 bits a row.
std::array<std::uint8_t, 5> Glyph(char c) {
    // Lower-case letters share the capitals' shapes. The cast is needed because toupper is
    // undefined for negative values, which a plain char may hold.
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case '0': return {7, 5, 5, 5, 7};
        case '1': return {2, 6, 2, 2, 7};
        case '2': return {7, 1, 7, 4, 7};
        case '3': return {7, 1, 7, 1, 7};
        case '4': return {5, 5, 7, 1, 1};
        case '5': return {7, 4, 7, 1, 7};
        case '6': return {7, 4, 7, 5, 7};
        case '7': return {7, 1, 1, 1, 1};
        case '8': return {7, 5, 7, 5, 7};
        case '9': return {7, 5, 7, 1, 7};
        case 'A': return {2, 5, 7, 5, 5};
        case 'B': return {6, 5, 6, 5, 6};
        case 'C': return {7, 4, 4, 4, 7};
        case 'D': return {6, 5, 5, 5, 6};
        case 'E': return {7, 4, 6, 4, 7};
        case 'F': return {7, 4, 6, 4, 4};
        case 'G': return {7, 4, 5, 5, 7};
        case 'H': return {5, 5, 7, 5, 5};
        case 'I': return {7, 2, 2, 2, 7};
        case 'J': return {1, 1, 1, 5, 7};
        case 'K': return {5, 5, 6, 5, 5};
        case 'L': return {4, 4, 4, 4, 7};
        case 'M': return {5, 7, 7, 5, 5};
        case 'N': return {6, 5, 5, 5, 5};
        case 'O': return {7, 5, 5, 5, 7};
        case 'P': return {7, 5, 7, 4, 4};
        case 'Q': return {7, 5, 5, 7, 1};
        case 'R': return {7, 5, 6, 5, 5};
        case 'S': return {7, 4, 7, 1, 7};
        case 'T': return {7, 2, 2, 2, 2};
        case 'U': return {5, 5, 5, 5, 7};
        case 'V': return {5, 5, 5, 5, 2};
        case 'W': return {5, 5, 7, 7, 5};
        case 'X': return {5, 5, 2, 5, 5};
        case 'Y': return {5, 5, 2, 2, 2};
        case 'Z': return {7, 1, 2, 4, 7};
        case '!': return {2, 2, 2, 0, 2};
        case '?': return {7, 1, 2, 0, 2};
        case '+': return {0, 2, 7, 2, 0};
        case '-': return {0, 0, 7, 0, 0};
        case 'x': return {0, 5, 2, 5, 0};
        // Anything else, a space included, is blank but still takes up its width in Text.
        default: return {0, 0, 0, 0, 0};
    }
}
}  // namespace

// Centres one line of text on (cx, cy), with each dot a square of scale pixels. A character is
// three dots plus a gap of one, and the last gap is left out of the width: six characters at scale
// 5 take 6 * 20 - 5 = 115 pixels. The text is read byte by byte, so a UTF-8 character of several
// bytes leaves several blanks.
void Raster::Text(std::string_view text, int cx, int cy, int scale, Rgba c) {
    // Set even for an empty string, and Shrunk passes it on to its copy.
    hasText = true;
    const int advance = 4 * scale;
    int x = cx - (static_cast<int>(text.size()) * advance - scale) / 2;
    const int y = cy - 5 * scale / 2;
    for (char ch : text) {
        const auto rows = Glyph(ch);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                // The highest of the three bits is the left dot, so 4 is shifted right once per
                // column.
                if (rows[row] & (4 >> col)) FillRect(x + col * scale, y + row * scale, scale, scale, c);
            }
        }
        x += advance;
    }
}

// Averages each factor x factor block into one pixel. The factor must be at least 1, and columns
// or rows left over at the right and bottom are dropped.
Raster Raster::Shrunk(int factor) const {
    Raster small(w / factor, h / factor);
    const int area = factor * factor;
    for (int y = 0; y < small.h; ++y) {
        for (int x = 0; x < small.w; ++x) {
            // Colours weighted by their alpha, so transparent pixels lend no colour to an edge.
            long r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j) {
                const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y * factor + j) * w + x * factor) * 4];
                for (int i = 0; i < factor; ++i, p += 4) {
                    r += p[0] * p[3], g += p[1] * p[3], b += p[2] * p[3], a += p[3];
                }
            }
            std::uint8_t* out = &small.pixels[(static_cast<std::size_t>(y) * small.w + x) * 4];
            // A block with no alpha at all would divide by zero, so it keeps the colour it was
            // created with.
            if (a > 0) {
                out[0] = static_cast<std::uint8_t>(r / a), out[1] = static_cast<std::uint8_t>(g / a);
                out[2] = static_cast<std::uint8_t>(b / a);
            }
            // Alpha is averaged over the whole block: one opaque red pixel among four gives full
            // red at alpha 63.
            out[3] = static_cast<std::uint8_t>(a / area);
        }
    }
    small.hasText = hasText;
    return small;
}

bool Raster::Save(const std::filesystem::path& file) const {
    std::error_code error;
    // Must come before opening, since a stream creates no folders. The error is not checked here:
    // if the folder is really missing, opening fails and the write below returns false.
    std::filesystem::create_directories(file.parent_path(), error);
    const auto png = engine::EncodePng(w, h, engine::PixelLayout::Rgba, pixels);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    return !png.empty() && out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace art
