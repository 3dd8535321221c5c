/*
 * Attaches a marker to the dot of a given page, provided that both exist.
 */
#include "core/widgets/PageToken.h"

#include "engine/util/Math.h"

void MovePageToken(const engine::Ref<engine::SceneObject>& token, const std::vector<engine::Ref<engine::SceneObject>>& dots,
                   int page) {
    engine::SceneObject* marker = token.Get();
    const auto at = engine::SafeIndex(dots.size(), page);
    engine::SceneObject* dot = at ? dots[*at].Get() : nullptr;
    if (!marker || !dot) return;
    marker->SetParent(dot, false);
    // The position is relative to the parent, so the marker has to be attached to the dot first.
    marker->transform().SetLocalPosition({0, 0});
}
