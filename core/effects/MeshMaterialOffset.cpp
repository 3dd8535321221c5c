/*
 * Finds a material once in Start, then adds MovementVector to its texture offset in every
 * FixedUpdate. Without a material the component warns and switches itself off.
 */
#include "core/effects/MeshMaterialOffset.h"

#include "engine/assets/FieldBinder.h"
#include "engine/fx/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/util/Log.h"

void MeshMaterialOffset::Fields(engine::FieldBinder& f) { f("MovementVector", MovementVector); }

void MeshMaterialOffset::Start() {
    // A material set beforehand is kept. Otherwise the first component found decides: a mesh
    // without a material is not followed by a look at the sprite.
    if (!lMaterial) {
        if (auto* mesh = object().GetComponent<engine::SpriteMesh>()) {
            lMaterial = mesh->material;
        } else if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) {
            lMaterial = sprite->material;
        } else if (auto* graphic = object().GetComponent<engine::Graphic>()) {
            lMaterial = graphic->material;
        }
    }
    if (lMaterial) return;
    engine::Log::Warning("MeshMaterialOffset on " + object().name() + ": no material to scroll");
    SetEnabled(false);
}

void MeshMaterialOffset::FixedUpdate() {
    if (lMaterial) lMaterial->mainTextureOffset = lMaterial->mainTextureOffset + MovementVector;
}
