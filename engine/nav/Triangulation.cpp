#include "engine/nav/Triangulation.h"

#include <algorithm>
#include <numeric>

#include "engine/nav/NavGeometry.h"

namespace engine::nav {

namespace {

std::vector<Vec2> Oriented(std::span<const Vec2> ring, bool counterClockwise) {
    std::vector<Vec2> out(ring.begin(), ring.end());
    if ((SignedArea(out) > 0) != counterClockwise) std::reverse(out.begin(), out.end());
    return out;
}

// The direction from ring[i] to `target` leaves ring[i] into the inside of the ring.
bool InCone(const std::vector<Vec2>& ring, std::size_t i, Vec2 target) {
    std::size_t n = ring.size();
    Vec2 a = ring[i], before = ring[(i + n - 1) % n], after = ring[(i + 1) % n];
    if (Orientation(before, a, after) >= 0) {
        return Orientation(a, target, before) > 0 && Orientation(target, a, after) > 0;
    }
    return !(Orientation(a, target, after) >= 0 && Orientation(target, a, before) >= 0);
}

bool EdgesBlock(const std::vector<Vec2>& ring, Vec2 from, Vec2 to) {
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        Vec2 p = ring[i], q = ring[(i + 1) % n];
        if (p == from || p == to || q == from || q == to) continue;
        if (SegmentsTouch(from, to, p, q)) return true;
    }
    return false;
}

// Joins the hole to the ring through the nearest ring corner that the hole's right-most corner
// sees, walking in along the bridge, round the hole and back out.
bool Bridge(std::vector<Vec2>& ring, const std::vector<Vec2>& hole, std::span<const std::vector<Vec2>> others) {
    std::size_t m = 0;
    for (std::size_t i = 1; i < hole.size(); ++i) {
        if (hole[i].x > hole[m].x) m = i;
    }
    Vec2 from = hole[m];
    std::vector<std::size_t> order(ring.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return Vec2::Distance(ring[a], from) < Vec2::Distance(ring[b], from);
    });
    for (std::size_t v : order) {
        Vec2 to = ring[v];
        if (!InCone(ring, v, from) || EdgesBlock(ring, from, to) || EdgesBlock(hole, from, to)) continue;
        if (std::any_of(others.begin(), others.end(), [&](const auto& other) { return EdgesBlock(other, from, to); })) {
            continue;
        }
        std::vector<Vec2> joined(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(v) + 1);
        for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
        joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(v), ring.end());
        ring = std::move(joined);
        return true;
    }
    return false;
}

bool ClipEars(const std::vector<Vec2>& ring, std::vector<Triangle>& out) {
    std::size_t n = ring.size();
    std::vector<std::size_t> next(n), prev(n);
    for (std::size_t i = 0; i < n; ++i) {
        next[i] = (i + 1) % n;
        prev[i] = (i + n - 1) % n;
    }
    // A corner is an ear when no other corner lies in its triangle; at first not even on its edges,
    // and only when no such ear is left (corners in a line with a bridge) not strictly inside.
    auto isEar = [&](std::size_t i, bool onEdgeBlocks) {
        Vec2 a = ring[prev[i]], b = ring[i], c = ring[next[i]];
        for (std::size_t j = next[next[i]]; j != prev[i]; j = next[j]) {
            Vec2 p = ring[j];
            if (p == a || p == b || p == c) continue;  // a bridge's other end
            bool blocks = onEdgeBlocks ? InsideTriangle(a, b, c, p, 0)
                                       : Orientation(a, b, p) > 0 && Orientation(b, c, p) > 0 && Orientation(c, a, p) > 0;
            if (blocks) return false;
        }
        return true;
    };
    std::size_t remaining = n;
    std::size_t cursor = 0;
    bool strict = true;
    while (remaining > 3) {
        bool clipped = false;
        for (std::size_t tries = 0; tries < remaining && !clipped; ++tries, cursor = next[cursor]) {
            Vec2 a = ring[prev[cursor]], b = ring[cursor], c = ring[next[cursor]];
            double turn = Orientation(a, b, c);
            if (turn < 0 || (turn > 0 && !isEar(cursor, strict))) continue;
            // A straight corner is clipped too, as a flat triangle: the triangles on either side of
            // it stay joined through it.
            out.push_back({a, b, c});
            next[prev[cursor]] = next[cursor];
            prev[next[cursor]] = prev[cursor];
            cursor = prev[cursor];
            --remaining;
            clipped = true;
        }
        if (clipped) {
            strict = true;
        } else if (strict) {
            strict = false;
        } else {
            return false;
        }
    }
    out.push_back({ring[prev[cursor]], ring[cursor], ring[next[cursor]]});
    return true;
}

}  // namespace

std::optional<std::vector<Triangle>> Triangulate(std::span<const Vec2> outline,
                                                 std::span<const std::vector<Vec2>> holes) {
    std::vector<Vec2> ring = Oriented(outline, true);
    std::vector<std::vector<Vec2>> pending;
    for (const auto& hole : holes) pending.push_back(Oriented(hole, false));
    auto rightMost = [](const std::vector<Vec2>& h) {
        return std::max_element(h.begin(), h.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; })->x;
    };
    std::sort(pending.begin(), pending.end(), [&](const auto& a, const auto& b) { return rightMost(a) > rightMost(b); });
    for (std::size_t h = 0; h < pending.size(); ++h) {
        std::span<const std::vector<Vec2>> later(pending.begin() + static_cast<std::ptrdiff_t>(h) + 1, pending.end());
        if (!Bridge(ring, pending[h], later)) return std::nullopt;
    }
    std::vector<Triangle> triangles;
    if (!ClipEars(ring, triangles)) return std::nullopt;
    return triangles;
}

}  // namespace engine::nav
