/*
 * Cleans and judges the corner loops that bound ground and holes. Tidying comes first, because the
 * fault test takes each corner and the next, the last with the first included, as an edge with
 * some length. The touch test compares the borders of two loops edge by edge, so a loop lying
 * wholly within another does not touch it.
 */
#include "engine/nav/OutlineCheck.h"

#include "engine/nav/NavGeometry.h"

namespace engine::nav {

std::vector<Vec2> TidyOutline(std::span<const Vec2> corners) {
    std::vector<Vec2> tidy;
    for (Vec2 p : corners) {
        if (tidy.empty() || !(tidy.back() == p)) tidy.push_back(p);
    }
    while (tidy.size() > 1 && tidy.back() == tidy.front()) tidy.pop_back();
    return tidy;
}

namespace {

// Measures each corner against the line through the first two, so the caller must rule out shorter
// outlines beforehand.
bool AllInALine(std::span<const Vec2> outline) {
    for (Vec2 p : outline) {
        if (Orientation(outline[0], outline[1], p) != 0) return false;
    }
    return true;
}

bool CrossesItself(std::span<const Vec2> outline) {
    std::size_t n = outline.size();
    auto edgeStart = [&](std::size_t i) { return outline[i]; };
    auto edgeEnd = [&](std::size_t i) { return outline[(i + 1) % n]; };
    for (std::size_t i = 0; i < n; ++i) {
        // Neighbouring edges share a corner; they cross only when the second turns back along the first.
        std::size_t next = (i + 1) % n;
        Vec2 a = edgeStart(i), b = edgeEnd(i), c = edgeEnd(next);
        // With a (0,0), b (4,0) and c (1,0) the dot product is 4 * -3 = -12: the second edge folds
        // back.
        if (Orientation(a, b, c) == 0 && Vec2::Dot(b - a, c - b) < 0) return true;
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the last edge neighbours the first
            if (SegmentsTouch(edgeStart(i), edgeEnd(i), edgeStart(j), edgeEnd(j))) return true;
        }
    }
    return false;
}

}  // namespace

std::string OutlineFault(std::span<const Vec2> outline) {
    // Runs before the geometry, since comparisons with NaN are false and could let such a corner
    // through.
    for (Vec2 p : outline) {
        if (!IsFinite(p)) return "has a corner that is not a number";
    }
    if (outline.size() < 3 || AllInALine(outline)) return "is open";
    if (CrossesItself(outline)) return "crosses itself";
    if (SignedArea(outline) == 0) return "is open";
    return {};
}

bool OutlinesTouch(std::span<const Vec2> a, std::span<const Vec2> b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (SegmentsTouch(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
        }
    }
    return false;
}

}  // namespace engine::nav
