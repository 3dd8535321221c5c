#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

// The marker a paged window moves onto the dot of the page shown. A page with no dot, or no
// marker, leaves it where it is.
void MovePageToken(const engine::Ref<engine::SceneObject>& token, const std::vector<engine::Ref<engine::SceneObject>>& dots,
                   int page);
