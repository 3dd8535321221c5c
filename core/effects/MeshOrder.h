#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Puts a mesh on its sorting layer and order once, as it is made: meshes have no sorting fields
// of their own in the room files, so they say where they draw through this.
class MeshOrder : public engine::Component {
public:
    // The drawable to place; when unset, the one on this object.
    engine::Ref<engine::Drawable> mRenderer;
    int SortingOrder = 0;
    // The layer by id, which stays when the layers are reordered.
    int SortingLayerID = 0;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
};
