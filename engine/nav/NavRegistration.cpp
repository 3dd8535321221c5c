/*
 * Puts the two component types into the registry, each under a string equal to its class name.
 */
#include "engine/nav/NavRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/WalkableMap.h"

namespace engine {

void RegisterNavComponents() {
    ComponentRegistry::Register<WalkableMap>("WalkableMap");
    ComponentRegistry::Register<NavAgent>("NavAgent");
}

}  // namespace engine
