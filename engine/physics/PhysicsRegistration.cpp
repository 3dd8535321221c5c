/*
 * Ties each physics component class to the string that stands for it in ComponentRegistry. Nothing
 * registers itself at load time: the names are unknown to the registry until
 * RegisterPhysicsComponents has been called, so call it before looking them up.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<PhysicsBody>("PhysicsBody");
    ComponentRegistry::Register<CircleCollider>("CircleCollider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<PolygonCollider>("PolygonCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<PhysicsSettings>("PhysicsSettings");
}

}  // namespace engine
