#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

// Scrolls a material's texture by a fixed amount every fixed step. The material is the one the
// mesh, sprite or image on its object draws with.
class MeshMaterialOffset : public engine::Component {
public:
    std::shared_ptr<engine::Material> lMaterial;
    engine::Vec2 MovementVector{0, 0};

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void FixedUpdate() override;
};
