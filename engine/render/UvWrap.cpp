/*
 * Cuts a scrolled texture rectangle at the copy borders, separately for x and y, then pairs the
 * pieces of both axes into parts; an axis of zero size leaves no parts.
 */
#include "engine/render/UvWrap.h"

#include <cmath>

namespace engine {

namespace {

struct Span {
    float from, to;        // inside one copy
    float areaFrom, areaTo;
};

// Start 0.7 and length 1 give texture 0.7..1 on area 0..0.3, then texture 0..0.7 on area 0.3..1.
int Split(float start, float length, Span out[2]) {
    length = Clamp(length, 0.0f, 1.0f);
    if (length <= 0.0f) return 0;
    // Rounding down keeps negative starts in range: -0.25 becomes 0.75.
    const float f = start - std::floor(start);
    if (f + length <= 1.0f) {
        out[0] = {f, f + length, 0.0f, 1.0f};
        return 1;
    }
    const float first = (1.0f - f) / length;
    out[0] = {f, 1.0f, 0.0f, first};
    out[1] = {0.0f, f + length - 1.0f, first, 1.0f};
    return 2;
}

}  // namespace

std::vector<UvPart> WrapUv(const Rect& uv) {
    Span xs[2], ys[2];
    const int nx = Split(uv.x, std::fabs(uv.width), xs);
    const int ny = Split(uv.y, std::fabs(uv.height), ys);
    std::vector<UvPart> parts;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            parts.push_back({Rect::MinMax(xs[i].from, ys[j].from, xs[i].to, ys[j].to),
                             Rect::MinMax(xs[i].areaFrom, ys[j].areaFrom, xs[i].areaTo, ys[j].areaTo)});
        }
    }
    return parts;
}

}  // namespace engine
