#pragma once

#include <string>

#include "engine/render/DrawContext.h"
#include "engine/scene/Component.h"

namespace engine {

// Where a drawable's pixels go: through the cameras with the world, or over everything in screen
// pixels (overlay canvases). None: drawn by an ancestor (a nested canvas).
enum class DrawSpace { World, Screen, None };

// Anything the renderer draws: sprites, canvases, particles, lines, meshes. Drawables sort by
// sorting layer, then order, then hierarchy position; a sorting group sorts its subtree as one.
class Drawable : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The sorting layer by its id, which stays when the layers are reordered.
    int sortingLayerID() const;
    void SetSortingLayerID(int id);

    virtual void Draw(const DrawContext& context) = 0;
    // A frame that is not drawn: brings up to date what the game reads of the drawable (a
    // canvas's layout), as drawing would have.
    virtual void Prepare() {}
    virtual DrawSpace space() const { return DrawSpace::World; }
    void Fields(FieldBinder& fields) override;
};

}  // namespace engine
