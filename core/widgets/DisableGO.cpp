/*
 * Deactivates the whole object, not just this component.
 */
#include "core/widgets/DisableGO.h"

#include "engine/scene/SceneObject.h"

void DisableGO::DisableThisGO() { object().SetActive(false); }
