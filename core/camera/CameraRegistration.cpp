/*
 * Enters the camera's drag, focus and transition components in the component registry, each under
 * a text key equal to its class name.
 */
#include "core/camera/CameraRegistration.h"

#include "core/camera/CameraDrag.h"
#include "core/camera/CameraFocus.h"
#include "core/camera/TransitionManager.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterCameraComponents() {
    engine::ComponentRegistry::Register<CameraDrag>("CameraDrag");
    engine::ComponentRegistry::Register<CameraFocus>("CameraFocus");
    engine::ComponentRegistry::Register<TransitionManager>("TransitionManager");
}
