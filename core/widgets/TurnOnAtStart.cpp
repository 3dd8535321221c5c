/*
 * Shows the listed objects in list order when this component starts, and does nothing afterwards.
 */
#include "core/widgets/TurnOnAtStart.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void TurnOnAtStart::Fields(engine::FieldBinder& f) { f("objectsToTurnOn", objectsToTurnOn); }

void TurnOnAtStart::Start() {
    for (const auto& target : objectsToTurnOn) engine::SetShown(target, true);
}
