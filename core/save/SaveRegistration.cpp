/*
 * Makes the OrvoSaveTest component available to scene files under that name.
 */
#include "core/save/SaveRegistration.h"

#include "core/save/OrvoSaveTestPanel.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterSaveComponents() { engine::ComponentRegistry::Register<OrvoSaveTest>("OrvoSaveTest"); }
