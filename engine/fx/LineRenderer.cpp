/*
 * Keeps a list of points and turns it into coloured triangles whenever it is drawn. The points
 * come from scene data, or from code that sets the count first and then the positions. Draw builds
 * a quad per segment and sends them to the back end in one call, refilling the same vertex and
 * index lists to reuse their memory.
 */
#include "engine/fx/LineRenderer.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

void LineRenderer::Fields(FieldBinder& f) {
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    f("startColor", startColor);
    f("endColor", endColor);
    f("useWorldSpace", useWorldSpace);
    f("positions", points);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error("LineRenderer on '" + object().name() + "': cannot have " + std::to_string(count) + " points");
        return;
    }
    // Growing keeps the existing points; shrinking drops them from the end.
    points.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vec2 position) {
    auto at = SafeIndex(points.size(), index);
    if (!at) {
        Log::Error("LineRenderer on '" + object().name() + "': no point " + std::to_string(index) + " of " +
                   std::to_string(points.size()));
        return;
    }
    points[*at] = position;
}

// Unlike SetPosition, this logs nothing for an index outside the line and returns a default Vec2.
Vec2 LineRenderer::GetPosition(int index) const {
    auto at = SafeIndex(points.size(), index);
    return at ? points[*at] : Vec2{};
}

void LineRenderer::Draw(const DrawContext& context) {
    // One point makes no segment, and last would be 0 in the divisions below.
    if (points.size() < 2) return;
    const Affine2 toPixels =
        useWorldSpace ? context.worldToPixels : context.worldToPixels * object().transform().WorldMatrix();
    const float last = static_cast<float>(points.size() - 1);
    vertices.clear();
    indices.clear();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1];
        const Vec2 along = (b - a).Normalized();
        // Two equal points give no direction to set the width across, so their segment is left
        // out.
        if (along == Vec2{}) continue;
        const Vec2 side{-along.y, along.x};
        // Width and colour follow the point's index, not the distance: with 5 points, segment 1
        // runs from 0.25 to 0.5.
        const float ta = static_cast<float>(i) / last, tb = static_cast<float>(i + 1) / last;
        const float wa = Lerp(startWidth, endWidth, ta) * 0.5f, wb = Lerp(startWidth, endWidth, tb) * 0.5f;
        const Color ca = Color::Lerp(startColor, endColor, ta), cb = Color::Lerp(startColor, endColor, tb);
        // Taken before the quad's vertices are added, so its indices point at them: the second
        // quad uses 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({toPixels.Apply(a + side * wa), {0, 0}, ca});
        vertices.push_back({toPixels.Apply(b + side * wb), {1, 0}, cb});
        vertices.push_back({toPixels.Apply(b - side * wb), {1, 1}, cb});
        vertices.push_back({toPixels.Apply(a - side * wa), {0, 1}, ca});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (!indices.empty()) context.backend.DrawTriangles(nullptr, vertices, indices);
}

}  // namespace engine
