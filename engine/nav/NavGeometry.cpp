/*
 * Plane geometry for navigation, built largely on the sign of Orientation: segment contact and
 * triangle containment both ask on which side of a line a point lies. The functions keep no state
 * between calls. ClosestOnTriangle takes the inside test first and otherwise the nearest of three
 * edge points. InsideTriangle needs counter-clockwise corners, and so does ClosestOnTriangle
 * through it.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::nav {

double Orientation(Vec2 a, Vec2 b, Vec2 c) {
    // Each difference starts from a double, so the subtraction is widened too and not just the
    // product.
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

namespace {

int Sign(double v) { return (v > 0) - (v < 0); }

// c lies on the closed segment a-b, given that the three are collinear.
bool WithinBox(Vec2 a, Vec2 b, Vec2 c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

}  // namespace

bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    int o1 = Sign(Orientation(a, b, c));
    int o2 = Sign(Orientation(a, b, d));
    int o3 = Sign(Orientation(c, d, a));
    int o4 = Sign(Orientation(c, d, b));
    if (o1 != o2 && o3 != o4) return true;
    // Collinear segments have four zero signs and are settled here: (0,0)-(2,0) and (1,0)-(3,0)
    // touch because (1,0) lies within the first.
    return (o1 == 0 && WithinBox(a, b, c)) || (o2 == 0 && WithinBox(a, b, d)) ||
           (o3 == 0 && WithinBox(c, d, a)) || (o4 == 0 && WithinBox(c, d, b));
}

double SignedArea(std::span<const Vec2> outline) {
    double sum = 0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        Vec2 p = outline[i];
        Vec2 q = outline[(i + 1) % n];
        sum += double(p.x) * q.y - double(q.x) * p.y;
    }
    return sum;
}

bool InsideOutline(std::span<const Vec2> outline, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, n = outline.size(), j = n - 1; i < n; j = i++) {
        Vec2 a = outline[i];
        Vec2 b = outline[j];
        // The first test skips horizontal edges, so b.y - a.y is not zero when the division runs.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p, float tolerance) {
    // Each edge's orientation over its length is the point's distance from it.
    auto within = [&](Vec2 from, Vec2 to) {
        double length = Vec2::Distance(from, to);
        // Scaling the tolerance by the length avoids a division, so an edge of no length passes
        // instead of dividing by zero.
        return Orientation(from, to, p) >= -tolerance * length;
    };
    return within(a, b) && within(b, c) && within(c, a);
}

Vec2 ClosestOnSegment(Vec2 a, Vec2 b, Vec2 p) {
    Vec2 ab = b - a;
    float lengthSquared = Vec2::Dot(ab, ab);
    if (lengthSquared <= 0) return a;
    float t = std::clamp(Vec2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

Vec2 ClosestOnTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    if (InsideTriangle(a, b, c, p, 0)) return p;
    Vec2 best = ClosestOnSegment(a, b, p);
    for (Vec2 candidate : {ClosestOnSegment(b, c, p), ClosestOnSegment(c, a, p)}) {
        if (Vec2::Distance(candidate, p) < Vec2::Distance(best, p)) best = candidate;
    }
    return best;
}

bool IsFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace engine::nav
