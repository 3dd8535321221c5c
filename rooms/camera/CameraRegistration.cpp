/*
 * Enters the room camera's drag, focus and transition components in the component registry, each
 * under a string equal to its class name.
 */
#include "rooms/camera/CameraRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "rooms/camera/CameraDrag.h"
#include "rooms/camera/CameraFocus.h"
#include "rooms/camera/TransitionManager.h"

void RegisterCameraComponents() {
    engine::ComponentRegistry::Register<CameraDrag>("CameraDrag");
    engine::ComponentRegistry::Register<CameraFocus>("CameraFocus");
    engine::ComponentRegistry::Register<TransitionManager>("TransitionManager");
}
