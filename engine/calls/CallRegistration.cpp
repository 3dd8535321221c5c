/*
 * Registers ButtonCalls under the type name that scene data uses for it.
 */
#include "engine/calls/CallRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/calls/ButtonCalls.h"

namespace engine {

void RegisterCallComponents() { ComponentRegistry::Register<ButtonCalls>("ButtonCalls"); }

}  // namespace engine
