/*
 * Binds the physics data to its fields and applies it on Awake: layer names and ignored pairs go
 * to the global layer table, units and gravity to the current physics world if there is one.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/FieldBinder.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

void LayerPair::Fields(FieldBinder& fields) {
    fields("a", a);
    fields("b", b);
}

void PhysicsSettings::Fields(FieldBinder& fields) {
    fields("gravity", gravity);
    fields("unitsPerMetre", unitsPerMetre);
    fields("layers", layers);
    fields("ignoredPairs", ignoredPairs);
}

void PhysicsSettings::Awake() {
    if (layers.size() > PhysicsLayers::kCount) {
        Log::Warning("PhysicsSettings on '" + object().name() + "' names more than 16 layers: the rest are left out");
    }
    for (std::size_t i = 0; i < layers.size() && i < PhysicsLayers::kCount; ++i) {
        // An empty entry keeps the name the layer already has, so a list can skip a number.
        if (!layers[i].empty()) PhysicsLayers::SetName(static_cast<int>(i), layers[i]);
    }
    for (const LayerPair& pair : ignoredPairs) {
        // Pairs are found by name, so the loop above must have named the layers first. If both
        // names are unknown, the warning gives only the first.
        const int a = PhysicsLayers::IndexOf(pair.a), b = PhysicsLayers::IndexOf(pair.b);
        if (a < 0 || b < 0) {
            Log::Warning("PhysicsSettings on '" + object().name() + "' names layer '" + (a < 0 ? pair.a : pair.b) +
                         "', which is no layer: that pair is left out");
            continue;
        }
        PhysicsLayers::SetCollision(a, b, false);
    }
    if (PhysicsWorld* physics = PhysicsWorld::Current()) {
        physics->SetUnitsPerMetre(unitsPerMetre);
        physics->SetGravity(gravity);
    }
}

}  // namespace engine
