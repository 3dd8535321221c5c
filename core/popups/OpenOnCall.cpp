/*
 * Activates the object directly, without PopUpManager; an object already open stays open.
 */
#include "core/popups/OpenOnCall.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void OpenOnCall::Fields(engine::FieldBinder& f) { f("toOpen", toOpen); }

void OpenOnCall::OpenObj() {
    if (toOpen) toOpen->SetActive(true);
}
