/*
 * Raises OnClose before hiding the window, so listeners still find it open; with no window set,
 * they are told all the same.
 */
#include "core/popups/WindowExit.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void WindowExit::Fields(engine::FieldBinder& f) { f("WindowToClose", WindowToClose); }

void WindowExit::CallClose() {
    OnClose();
    if (WindowToClose) WindowToClose->SetActive(false);
}
