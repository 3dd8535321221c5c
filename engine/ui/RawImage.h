#pragma once

#include <memory>

#include "engine/render/DissolveMask.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture in the element's rectangle through a texture rectangle (uvRect, 0..1, y up) that may
// scroll past the edges; the material's main texture offset scrolls it too. A material with
// "_FadeTex" draws the room-change dissolve at its "_Threshold".
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void DrawGraphic(const DrawContext& context, float alpha) override;
    void Fields(FieldBinder& fields) override;

private:
    DissolveMask dissolve;
};

}  // namespace engine
