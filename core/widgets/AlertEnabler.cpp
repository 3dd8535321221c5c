/*
 * Hides the bound badge on a tap; nothing here shows it again.
 */
#include "core/widgets/AlertEnabler.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void AlertEnabler::Fields(engine::FieldBinder& f) { f("AlertImage", AlertImage); }

void AlertEnabler::OnTap() { engine::SetShown(AlertImage, false); }
