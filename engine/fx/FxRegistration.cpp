/*
 * Registers the effect components by name, which has to happen before scene data naming them is
 * loaded.
 */
#include "engine/fx/FxRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteMesh.h"

namespace engine {

void RegisterFxComponents() {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<SpriteMesh>("SpriteMesh");
}

}  // namespace engine
