/*
 * Draws a sprite over a grid of cells whose corners can each be displaced. The offsets are the
 * shared state: SetGrid sizes and zeroes them, SetVertexOffset writes one, and VertexPosition adds
 * it to the corner's resting place. Draw takes positions from VertexPosition but texture
 * coordinates from the undisplaced grid, which is what stretches the picture as corners move. A
 * grid is chosen before it is posed, since SetGrid discards the offsets.
 */
#include "engine/fx/SpriteMesh.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

void SpriteMesh::Fields(FieldBinder& f) {
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
    f("sprite", sprite);
    f("color", color);
    f("material", material);
    f("columns", gridColumns);
    f("rows", gridRows);
}

// The grid named in a template is laid out once the part exists.
void SpriteMesh::Awake() {
    if (static_cast<int>(offsets.size()) != vertexCount()) SetGrid(gridColumns, gridRows);
}

void SpriteMesh::SetGrid(int columns, int rows) {
    gridColumns = Clamp(columns, 1, 64);
    gridRows = Clamp(rows, 1, 64);
    // vertexCount() reads the two fields just clamped, so they are set first: 4 columns and 2 rows
    // give 5 * 3 = 15 zero offsets.
    offsets.assign(static_cast<std::size_t>(vertexCount()), Vec2{});
}

void SpriteMesh::SetVertexOffset(int index, Vec2 offset) {
    auto at = SafeIndex(offsets.size(), index);
    if (!at) {
        Log::Error("SpriteMesh on '" + object().name() + "': no vertex " + std::to_string(index) + " of " +
                   std::to_string(offsets.size()));
        return;
    }
    offsets[*at] = offset;
}

Vec2 SpriteMesh::VertexPosition(int index) const {
    auto at = SafeIndex(offsets.size(), index);
    if (!at || !sprite) return {};
    const Vec2 size = sprite->worldSize();
    const int column = static_cast<int>(*at) % (gridColumns + 1);
    const int row = static_cast<int>(*at) / (gridColumns + 1);
    const float u = static_cast<float>(column) / static_cast<float>(gridColumns);
    const float v = static_cast<float>(row) / static_cast<float>(gridRows);
    // The pivot is a fraction of the sprite and lands on the object's origin: with a sprite 2
    // units wide and pivot.x 0.5, the corner at u 0.25 rests at x = -0.5.
    return Vec2{(u - sprite->pivot.x) * size.x, (v - sprite->pivot.y) * size.y} + offsets[*at];
}

void SpriteMesh::Draw(const DrawContext& context) {
    if (!sprite || !sprite->texture) return;
    const Texture& texture = *sprite->texture;
    // Both sizes divide the texture coordinates below.
    if (texture.width() <= 0 || texture.height() <= 0) return;
    Color tint = color;
    if (material)
        tint = {tint.r * material->color.r, tint.g * material->color.g, tint.b * material->color.b,
                tint.a * material->color.a};
    if (tint.a <= 0) return;

    const Affine2 toPixels = context.worldToPixels * object().transform().WorldMatrix();
    const Rect& r = sprite->rect;
    vertices.clear();
    for (int i = 0; i < vertexCount(); ++i) {
        const int column = i % (gridColumns + 1), row = i / (gridColumns + 1);
        const float u = static_cast<float>(column) / static_cast<float>(gridColumns);
        const float v = static_cast<float>(row) / static_cast<float>(gridRows);
        // Texture rows count from the top, the grid from the bottom.
        const Vec2 uv{(r.x + u * r.width) / texture.width(), (r.y + (1 - v) * r.height) / texture.height()};
        vertices.push_back({toPixels.Apply(VertexPosition(i)), uv, tint});
    }
    indices.clear();
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            // In a 1 x 1 grid a, b, c, d are 0, 1, 2, 3 and the triangles 0 1 3 and 0 3 2, meeting
            // on the diagonal a-d.
            const int a = row * (gridColumns + 1) + column;
            const int b = a + 1, c = a + gridColumns + 1, d = c + 1;
            for (int k : {a, b, d, a, d, c}) indices.push_back(k);
        }
    }
    context.backend.DrawTriangles(&texture, vertices, indices);
}

}  // namespace engine
