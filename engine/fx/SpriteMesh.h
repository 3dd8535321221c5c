#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// A deformable part of a figure: its sprite laid over a grid of columns x rows cells whose
// corners can be pushed about (a tail that sways, a body that breathes). Swapping the sprite keeps
// the grid and its offsets. Drawn as triangles; headless it is data only.
class SpriteMesh : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Material> material;  // its colour multiplies

    // Rebuilds the grid; the offsets go back to zero. At least one cell each way.
    void SetGrid(int columns, int rows);
    int vertexCount() const { return (gridColumns + 1) * (gridRows + 1); }
    // Corner (column, row) is index row * (columns + 1) + column, row 0 at the bottom.
    // An index outside the grid is an error line and changes nothing.
    void SetVertexOffset(int index, Vec2 offset);
    // Where a corner is, in the object's units (y up), offset included; nothing without a sprite.
    Vec2 VertexPosition(int index) const;

    void Fields(FieldBinder& fields) override;
    void Awake() override;
    void Draw(const DrawContext& context) override;

private:
    int gridColumns = 1;
    int gridRows = 1;
    std::vector<Vec2> offsets = std::vector<Vec2>(4);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
