#include "core/save/SaveRegistration.h"

#include "core/save/OrvoSaveTest.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterSaveComponents() { engine::ComponentRegistry::Register<OrvoSaveTest>("OrvoSaveTest"); }
