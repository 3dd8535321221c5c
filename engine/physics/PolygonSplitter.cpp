/*
 * Checks an outline and cuts it into convex counter-clockwise pieces. SplitPolygon refuses too few
 * points, non-finite ones, crossing edges and a missing area, turns a clockwise ring round and
 * returns a small convex ring whole; other rings go to Triangulate. The sign of Cross tells left
 * turns from right ones, so IsConvex and Triangulate count on the ring having been turned first.
 */
#include "engine/physics/PolygonSplitter.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kMaxPoints = 8;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vec2>& p) {
    float area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// The ends of each segment must lie strictly on opposite sides of the other, so segments that only
// touch, or that overlap on one line, do not count as crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool HasCrossingEdges(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Straight corners pass. Only meaningful after the crossing test: a five-pointed star drawn in one
// stroke turns left at each corner too.
bool IsConvex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    }
    return true;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise outline; slivers without area are dropped.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> ring, float minArea) {
    std::vector<std::vector<Vec2>> triangles;
    // Each round takes exactly one point from the ring, ear or not, so the loop ends.
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                if (InsideTriangle(ring[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            if (Cross(a, b, c) * 0.5f > minArea) triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) ring.erase(ring.begin());  // only collinear points are left: no area to lose
    }
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) * 0.5f > minArea) triangles.push_back(ring);
    return triangles;
}

}  // namespace

std::vector<std::vector<Vec2>> SplitPolygon(const std::vector<Vec2>& outline, std::string& problem) {
    if (outline.size() < 3) {
        problem = "a polygon needs at least three points";
        return {};
    }
    for (Vec2 p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            problem = "a polygon's points must be numbers";
            return {};
        }
    }
    if (HasCrossingEdges(outline)) {
        problem = "a polygon's edges cross";
        return {};
    }
    std::vector<Vec2> ring = outline;
    const float area = SignedArea(ring);
    if (area < 0) std::reverse(ring.begin(), ring.end());
    // Triangles up to a ten-thousandth of the whole area count as slivers: an outline of 50 square
    // units drops those of 0.005 or less.
    const float minArea = std::abs(area) * 1e-4f;
    // Written as a negation so that a NaN area, which finite but huge coordinates can give by
    // overflow, is refused along with zero.
    if (!(std::abs(area) > 0)) {
        problem = "a polygon has no area";
        return {};
    }
    if (ring.size() <= kMaxPoints && IsConvex(ring)) return {ring};
    auto pieces = Triangulate(std::move(ring), minArea);
    if (pieces.empty()) problem = "a polygon has no area";
    return pieces;
}

}  // namespace engine
