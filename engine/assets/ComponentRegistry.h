#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

// The component types that templates and scene files name:
//   ComponentRegistry::Register<DoggoTimmer>("DoggoTimmer");
// Registration is explicit, from a function each folder offers (the engine's folders their own
// Register...Components(), the game its own), which the program calls at start-up and a test in
// its set-up. A static object that registers itself would not do: the linker drops an unreferenced
// object file of a static library, and its registration with it.
using ComponentRegistry = TypeRegistry<Component>;

}  // namespace engine
